// What the timeline is made of. Steps work in absolute time: each starts at the very moment at
// which the one before it ended, wherever in a frame that was, so no time is lost between them.
//
// No step ever runs code itself. It hands the code to its caller and waits there, so that whatever
// the code does to the timeline happens while nothing is walking it.

#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/easing.h"

namespace marrowick {

using DueCode = std::deque<std::function<void()>>;

class Step {
 public:
  virtual ~Step() = default;

  /// Plays up to `now`, beginning at `start` if it has not begun. Answers the time at which it
  /// ended, or nothing while it goes on.
  virtual std::optional<double> play(double start, double now, DueCode& due) = 0;
  /// Skips to the end. Answers false if there is none to skip to.
  virtual bool finish(double now, DueCode& due) = 0;
  /// Makes it ready to be played again.
  virtual void rewind() = 0;
};

/// A change that takes time.
class Change final : public Step {
 public:
  /// Takes the eased progress, from 0 to 1.
  using Apply = std::function<void(double progress)>;
  /// Called as the change begins, so that it starts from how things are then.
  using Begin = std::function<Apply()>;

  Change(Tween tween, Begin begin) : tween_(tween), begin_(std::move(begin)) {}

  std::optional<double> play(double start, double now, DueCode& due) override;
  bool finish(double now, DueCode& due) override;
  void rewind() override { apply_ = nullptr; }

 private:
  Tween tween_;
  Begin begin_;
  Apply apply_;
  double start_ = 0;
};

class Code final : public Step {
 public:
  explicit Code(std::function<void()> code) : code_(std::move(code)) {}

  std::optional<double> play(double start, double now, DueCode& due) override;
  bool finish(double now, DueCode& due) override;
  void rewind() override { handedOver_ = false; }

 private:
  std::function<void()> code_;
  bool handedOver_ = false;
};

class Group : public Step {
 public:
  void add(std::shared_ptr<Step> step) { steps_.push_back(std::move(step)); }

  /// An open group is still being filled, so it does not end when its steps have.
  void setOpen(bool open) { open_ = open; }

 protected:
  std::vector<std::shared_ptr<Step>> steps_;
  bool open_ = false;
};

class SequenceGroup final : public Group {
 public:
  static constexpr int endless = 0;

  explicit SequenceGroup(int repeats = 1) : repeats_(repeats) {}

  std::optional<double> play(double start, double now, DueCode& due) override;
  bool finish(double now, DueCode& due) override;
  void rewind() override;

  /// For a sequence that is played once and may be added to for ever.
  void dropPlayedSteps();
  bool isEmpty() const { return steps_.empty(); }

 private:
  /// Answers whether another round follows the one that just ended.
  bool startNextRound();

  int repeats_;
  int round_ = 0;
  std::size_t next_ = 0;
  std::optional<double> nextStart_;
  double roundStart_ = 0;
};

class ParallelGroup final : public Group {
 public:
  std::optional<double> play(double start, double now, DueCode& due) override;
  bool finish(double now, DueCode& due) override;
  void rewind() override;

 private:
  std::vector<bool> ended_;
  double lastEnd_ = 0;
};

}  // namespace marrowick
