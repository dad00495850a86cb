/*
 * Runs the real application without a visible window, sound output or the player's own files, and
 * lets tests act on it as a user would. Input methods turn a target into a pixel, send events
 * there and run frames of a sixtieth of a second; lookups then walk the visible actors of the
 * scene. Console lines, errors, sounds and opened addresses gather in Parts through callbacks,
 * where tests fetch them. Errors that no test takes make it fail at the end.
 */
#include "game_support/game_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "app/application.h"
#include "core/text.h"
#include "engine/lifecycle.h"
#include "engine/scene/display.h"
#include "game_support/input_events.h"
#include "platform/graphics/overlays.h"
#include "platform/scene/scene.h"
#include "platform/scene/timeline.h"
#include "platform/text/markup.h"
#include "support/temporary_directory.h"

namespace marrowick {
namespace {

constexpr double frameSeconds = 1.0 / 60;
// How long the timeline has to stay idle before settle() regards the game as at rest.
constexpr double slideSeconds = 0.5;
constexpr int framesPerDrag = 20;

Scene& scene() {
  return current<Scene>();
}

// Adds parents before their children and children in order, so later entries lie on top of earlier
// ones. A hidden actor cuts off everything below it.
void addVisible(ActorId actor, std::vector<ActorId>& actors) {
  if (!scene().isVisible(actor)) return;
  actors.push_back(actor);
  for (int index = 0; index < scene().childCount(actor); ++index) {
    addVisible(scene().child(actor, index), actors);
  }
}

std::vector<ActorId> visibleActors(ActorId below) {
  std::vector<ActorId> actors;
  addVisible(below ? below : scene().root(), actors);
  return actors;
}

ActorId findTopmost(ActorId below, const std::function<bool(ActorId)>& test) {
  const std::vector<ActorId> actors = visibleActors(below);
  // Searches from the back of the list, where the topmost actors are.
  const auto found = std::find_if(actors.rbegin(), actors.rend(), test);
  return found == actors.rend() ? noActor : *found;
}

std::string plainText(ActorId actor) {
  // Strips the markup, so tests compare with the words that a player reads.
  return parseMarkup(scene().text(actor), {}, false).text;
}

// Either event will do, because an actor may react to hovering and not to clicks, or the reverse.
bool reaches(Point pixel, ActorId actor) {
  return scene().hitTest(pixel, Event::onClickLeft) == actor ||
         scene().hitTest(pixel, Event::onMouseHover) == actor;
}

/// The actor's middle, or where that is covered, a part of it that is not.
Point aimAt(ActorId actor) {
  const auto [found, area] = scene().drawRect(actor);
  if (!found)
    throw std::runtime_error("the target \"" + scene().name(actor) + "\" is not on screen");
  const auto at = [&area = area](double x, double y) {
    return Point{std::round(area.x + area.w * x), std::round(area.y + area.h * y)};
  };
  // Tries the middle first and then moves outwards, along x before y. For an area at 100, 100 of
  // 200 by 100 pixels the first points are (200, 150) and (180, 150).
  constexpr double shares[] = {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8, 0.1, 0.9};
  for (const double y : shares) {
    for (const double x : shares) {
      if (reaches(at(x, y), actor)) return at(x, y);
    }
  }
  // Nothing reaches the actor itself, so the middle has to do and the event goes to whatever takes
  // it there. Tests use this to click on a button that a dialog covers.
  return at(0.5, 0.5);
}

}  // namespace

// The application is declared after the directory and the lists, so it is destroyed before them
// and its callbacks never write to a list that is gone. It is optional because it can start only
// once the rest exists.
struct GameFixture::Parts {
  TemporaryDirectory userDirectory;
  std::vector<std::string> printed;
  std::vector<std::string> errors;
  std::vector<std::string> sounds;
  std::vector<std::string> addresses;
  std::optional<Application> application;
  bool drawsSettledScreens = false;

  void print(std::string_view line) {
    while (line.ends_with(' ')) line.remove_suffix(1);
    printed.emplace_back(line);
    // Errors are kept in a list of their own, since console() clears the printed lines.
    if (line.starts_with("ERROR:")) errors.emplace_back(line);
  }

  /// Needed again after every restart.
  void listenToSounds() {
    current<Audio>().onPlay = [this](AudioTrack, std::string_view name) {
      // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps
      // round to 0, which keeps the whole name.
      sounds.emplace_back(name.substr(name.rfind('/') + 1));
    };
  }
};

// The pixel is worked out when the target is made, before any event is sent, and does not follow
// an actor that moves later.
GameFixture::Target::Target(ActorId actor) : pixel(aimAt(actor)) {}

GameFixture::Target::Target(std::string_view text) {
  const ActorId label = findText(text);
  if (!label) {
    throw std::runtime_error("\"" + std::string(text) +
                             "\" is not among: " + join(visibleTexts(), " | "));
  }
  pixel = aimAt(label);
}

GameFixture::GameFixture() : GameFixture(Options{}) {}

GameFixture::GameFixture(Options options) : parts_(std::make_unique<Parts>()) {
  // SDL reads this when its video starts, so it has to be set before the application is made.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  parts_->drawsSettledScreens = options.drawsSettledScreens;
  // Notes the address and reports success in place of opening it.
  const auto open = [this](const std::string& address) {
    parts_->addresses.push_back(address);
    return true;
  };
  parts_->application.emplace(
      ApplicationOptions{.dataDirectory = findDataDirectory().value(),
                         .userDirectory = parts_->userDirectory.path(),
                         .seed = options.seed,
                         .touchUI = options.touchUI,
                         .audio = Audio::Output::none,
                         .desktop = Desktop(open),
                         .onConsoleOutput = [this](std::string_view line) { parts_->print(line); },
                         .scriptLimits = options.scriptLimits});
  parts_->listenToSounds();
  step();
}

GameFixture::~GameFixture() {
  // A test that expects errors has to take them before it ends.
  EXPECT_THAT(takeErrors(), testing::IsEmpty());
}

void GameFixture::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) stepBy(frameSeconds);
}

void GameFixture::stepBy(double seconds) {
  parts_->application->update(seconds);
  // The update may have restarted the game and replaced its Audio, which would lose the callback.
  parts_->listenToSounds();
}

void GameFixture::wait(double seconds) {
  // Rounds up to whole frames: 0.51 seconds are 30.6 frames and become 31.
  step(static_cast<int>(std::ceil(seconds / frameSeconds)));
}

void GameFixture::settle() {
  double idleSeconds = 0;
  runUntil([&] {
    // A single busy frame sets the count back to zero, so short pauses between two animations do
    // not end the wait. A game that has quit ends it at once.
    idleSeconds = current<Timeline>().isIdle() ? idleSeconds + frameSeconds : 0;
    return idleSeconds > slideSeconds || hasQuit();
  });
  if (parts_->drawsSettledScreens) drawFrame();
}

// The condition is tested before the first frame and then once per frame, which settle() relies on
// to add up its idle time. Throwing at the limit keeps a stuck game from hanging the test.
void GameFixture::runUntil(const std::function<bool()>& condition, double maxSeconds) {
  for (double seconds = 0; !condition(); seconds += frameSeconds) {
    if (seconds > maxSeconds) throw std::runtime_error("the game never got there");
    step();
  }
}

void GameFixture::hover(Target target) {
  sendMouseMove(target.pixel);
  step();
}

void GameFixture::click(Target target) {
  clickWithoutSettling(target);
  settle();
}

void GameFixture::clickWithoutSettling(Target target) {
  // The pointer moves first, as with a real mouse. Press and release follow before the next frame,
  // so the game handles all three in one step.
  sendMouseMove(target.pixel);
  for (const bool down : {true, false}) sendMouseButton(MouseButton::left, down, target.pixel);
  step();
}

void GameFixture::rightClick(Target target) {
  sendMouseMove(target.pixel);
  for (const bool down : {true, false}) sendMouseButton(MouseButton::right, down, target.pixel);
  settle();
}

void GameFixture::turnWheel(Target target, int notchesUp) {
  sendMouseMove(target.pixel);
  sendWheel(notchesUp);
  settle();
}

void GameFixture::drag(Target target, Point pixels) {
  sendMouseButton(MouseButton::left, true, target.pixel);
  for (int frame = 1; frame <= framesPerDrag; ++frame) {
    // A drag of 100 pixels moves 5 per frame and reaches its full length in the last one. The
    // factor 1.0 avoids an integer division, which would give 0 until then.
    hover(target.pixel + pixels * (1.0 * frame / framesPerDrag));
  }
  sendMouseButton(MouseButton::left, false, target.pixel + pixels);
  settle();
}

void GameFixture::tap(Target target) {
  // A swipe of no length: the finger rests on its place for 20 frames and is lifted.
  swipe(target, {});
}

void GameFixture::swipe(Target target, Point pixels) {
  sendTouch(Touch::down, target.pixel);
  for (int frame = 1; frame <= framesPerDrag; ++frame) {
    sendTouch(Touch::move, target.pixel + pixels * (1.0 * frame / framesPerDrag));
    step();
  }
  sendTouch(Touch::up, target.pixel + pixels);
  settle();
}

void GameFixture::press(std::string_view key) {
  pressWithoutSettling(key);
  settle();
}

void GameFixture::pressWithoutSettling(std::string_view key) {
  sendKey(key);
  step();
}

void GameFixture::type(std::string_view text) {
  sendText(text);
  step();
}

std::string GameFixture::console(std::string_view line) {
  // Drops earlier output, so the result holds the lines printed while this one ran.
  parts_->printed.clear();
  parts_->application->enterConsoleLine(line);
  return join(parts_->printed, "\n");
}

ActorId GameFixture::findActor(std::string_view name, ActorId below) {
  return findTopmost(below, [name](ActorId actor) { return scene().name(actor) == name; });
}

ActorId GameFixture::findText(std::string_view text, ActorId below) {
  // Matches the whole text, while shows() is content with a part of one.
  return findTopmost(below, [text](ActorId actor) { return plainText(actor) == text; });
}

bool GameFixture::shows(std::string_view text) {
  return std::ranges::any_of(visibleTexts(),
                             [text](const std::string& shown) { return contains(shown, text); });
}

std::vector<std::string> GameFixture::visibleTexts(ActorId below) {
  std::vector<std::string> texts;
  for (const ActorId actor : visibleActors(below)) {
    if (std::string text = plainText(actor); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

void GameFixture::screenshot(const std::filesystem::path& file) {
  Window& window = current<Window>();
  Frame frame = scene().frame();
  // Overlays are not part of the scene's frame and have to be added for the picture.
  current<Overlays>().addTo(frame, window.size());
  std::ofstream(file, std::ios::binary) << encodePng(window.capture(frame)).value();
}

std::vector<std::string> GameFixture::takeSounds() {
  // Leaves an empty list behind, so the next call returns what was played since this one.
  return std::exchange(parts_->sounds, {});
}

const std::vector<std::string>& GameFixture::openedAddresses() const {
  return parts_->addresses;
}

std::vector<std::string> GameFixture::takeErrors() {
  return std::exchange(parts_->errors, {});
}

void GameFixture::restart() {
  rkRestartEngine();
  // This step also attaches the sound callback to the restarted game.
  step();
}

void GameFixture::resize(Size pixels) {
  current<Window>().apply({.size = {static_cast<int>(pixels.w), static_cast<int>(pixels.h)}});
  step();
}

bool GameFixture::hasQuit() const {
  return parts_->application->hasQuit();
}

const TemporaryDirectory& GameFixture::userDirectory() const {
  return parts_->userDirectory;
}

void GameFixture::expectRefusal(std::string_view call, std::string_view complaint) {
  const std::string said = console("EXEC:" + std::string(call));
  EXPECT_THAT(said, testing::HasSubstr("ERROR:")) << call;
  EXPECT_THAT(said, testing::HasSubstr(std::string(complaint))) << call;
  // These are pieces of the standard library's exception messages. Finding one would mean that the
  // call failed inside a container or an optional and was not turned down with a message of the
  // game's own.
  for (const char* library : {"range_check", "array::at", "map::at", "string_view::at", "optional",
                              "out_of_range", "logic_error", "bad_function_call"}) {
    EXPECT_THAT(said, testing::Not(testing::HasSubstr(library))) << call;
  }
}

}  // namespace marrowick
