/*
 * Plays the timeline's steps by passing end times along: each step reports when it really ended,
 * and a sequence starts the next one there, even within the same call. Code goes into the caller's
 * queue, and the step holds its place until the next play().
 */
#include "platform/scene/steps.h"

#include <algorithm>
#include <utility>

namespace marrowick {

std::optional<double> Change::play(double start, double now, DueCode&) {
  if (!apply_) {
    // An empty apply_ marks a change that has not begun, so begin_ must return something callable.
    // Later calls keep the first start.
    apply_ = begin_();
    start_ = start;
  }
  const double end = start_ + std::max(tween_.seconds, 0.0);
  if (now >= end) {
    apply_(1);
    // A half-second change begun at 2.0 and played at 2.6 returns 2.5, leaving 0.1 for the next
    // step.
    return end;
  }
  apply_(ease(tween_.interpolation, (now - start_) / tween_.seconds));
  return std::nullopt;
}

bool Change::finish(double, DueCode&) {
  if (!apply_) apply_ = begin_();
  apply_(1);
  return true;
}

std::optional<double> Code::play(double start, double now, DueCode& due) {
  // The code takes no time: the call after the handover ends the step at its own start.
  if (handedOver_) return start;
  finish(now, due);
  return std::nullopt;
}

bool Code::finish(double, DueCode& due) {
  if (!std::exchange(handedOver_, true)) due.push_back(code_);
  return true;
}

std::optional<double> SequenceGroup::play(double start, double now, DueCode& due) {
  if (!nextStart_) nextStart_ = roundStart_ = start;
  while (true) {
    for (; next_ < steps_.size(); ++next_) {
      const std::optional<double> end = steps_[next_]->play(*nextStart_, now, due);
      if (!end) return std::nullopt;
      nextStart_ = end;
    }
    if (!startNextRound()) return nextStart_;

    // An endless round that takes no time would never let the frame end.
    const bool tookNoTime = std::exchange(roundStart_, *nextStart_) == *nextStart_;
    if (repeats_ == endless && tookNoTime) {
      // The next round begins at this frame.
      nextStart_ = roundStart_ = now;
      return std::nullopt;
    }
  }
}

bool SequenceGroup::finish(double now, DueCode& due) {
  if (repeats_ == endless) return false;
  do {
    for (; next_ < steps_.size(); ++next_) {
      // If the step refuses to finish, it plays on from now.
      nextStart_ = now;
      if (!steps_[next_]->finish(now, due)) return false;
    }
  } while (!open_ && startNextRound());
  return !open_;
}

bool SequenceGroup::startNextRound() {
  if (repeats_ != endless) {
    // With three repeats, round_ goes 0, 1, 2 and stops.
    if (round_ + 1 >= repeats_) return false;
    ++round_;
  }
  for (const auto& step : steps_) step->rewind();
  next_ = 0;
  return true;
}

void SequenceGroup::rewind() {
  for (const auto& step : steps_) step->rewind();
  round_ = 0;
  next_ = 0;
  nextStart_.reset();
}

void SequenceGroup::dropPlayedSteps() {
  steps_.erase(steps_.begin(), steps_.begin() + std::exchange(next_, 0));
  // Otherwise a step added much later would start at the old end and seem long under way.
  if (steps_.empty()) nextStart_.reset();
}

std::optional<double> ParallelGroup::play(double start, double now, DueCode& due) {
  ended_.resize(steps_.size());
  for (std::size_t index = 0; index < steps_.size(); ++index) {
    if (ended_[index]) continue;
    if (const std::optional<double> end = steps_[index]->play(start, now, due)) {
      ended_[index] = true;
      lastEnd_ = std::max(lastEnd_, *end);
    }
  }
  if (std::ranges::count(ended_, false) > 0) return std::nullopt;
  // An empty group ends at its start.
  return std::max(start, lastEnd_);
}

bool ParallelGroup::finish(double now, DueCode& due) {
  ended_.resize(steps_.size());
  for (std::size_t index = 0; index < steps_.size(); ++index) {
    // A step that cannot finish does not hold up the others.
    if (!ended_[index]) ended_[index] = steps_[index]->finish(now, due);
  }
  return !open_ && std::ranges::count(ended_, false) == 0;
}

void ParallelGroup::rewind() {
  for (const auto& step : steps_) step->rewind();
  ended_.clear();
}

}  // namespace marrowick
