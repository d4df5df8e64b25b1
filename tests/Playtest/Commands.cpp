/*
 * Turns one line of text into a call on the playtest and the outcome into one line of JSON. Answer
 * hands the line to Run, which splits off the first word, converts the rest as that command needs
 * and leaves commands without arguments to RunBare. Errors travel as exceptions up to Answer, the
 * one place where they become a reply.
 */
#include "Playtest/Commands.h"

#include "Game/Utils/Data/DataManager.h"
#include "Game/Utils/Data/PlayerDataJson.h"
#include "Playtest/Playtest.h"
#include "Playtest/Sight.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace {

using Json = nlohmann::ordered_json;

// The words that follow a command.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _text(Trimmed(text)) {}

    bool IsEmpty() const { return _text.empty(); }
    std::string_view Whole() const { return _text; }
    // All of them, since a name or a path may hold spaces.
    std::string Text() const {
        if (_text.empty())
            throw std::invalid_argument("the command needs an argument");
        return std::string(_text);
    }
    std::pair<std::string_view, Arguments> Split() const {
        // Without a blank the search gives npos, which min turns into the full length: "look" then
        // splits into "look" and nothing.
        const std::size_t end = std::min(_text.find_first_of(BLANKS), _text.size());
        return {_text.substr(0, end), Arguments(_text.substr(end))};
    }
    float Number() const {
        float number = 0;
        const auto [end, fault] = std::from_chars(_text.begin(), _text.end(), number);
        // The whole text must be used up, so "1.5x" and an empty argument are refused; "inf"
        // parses but is not finite.
        if (fault != std::errc{} || end != _text.end() || !std::isfinite(number))
            throw std::invalid_argument(fmt::format("'{}' is not a number", _text));
        return number;
    }
    float Seconds() const {
        if (Number() < 0)
            throw std::invalid_argument("time only runs forwards");
        return Number();
    }
    Vec2 Point() const {
        const auto [x, y] = Split();
        // The second number is all the rest of the line, so "1 2 3" fails on "2 3" and a lone "1"
        // fails on the empty rest.
        return {Arguments(x).Number(), y.Number()};
    }
    bool Switch() const {
        if (_text != "on" && _text != "off")
            throw std::invalid_argument(fmt::format("'{}' is neither on nor off", _text));
        return _text == "on";
    }

private:
    static constexpr std::string_view BLANKS = " \t\r";

    static std::string_view Trimmed(std::string_view text) {
        text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
        // For text that is all blanks the search gives npos, and adding 1 wraps it to 0, which
        // leaves an empty view.
        return text.substr(0, text.find_last_not_of(BLANKS) + 1);
    }

    // A view into the caller's line, which must outlive this object and those split from it.
    std::string_view _text;
};

double ToThousandths(float value) {
    // Rounded as a double because a float widened as it is would print its error: 0.1f becomes
    // 0.10000000149, but here 0.1.
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

Json Describe(const Playtest& playtest, const Object& object) {
    Json json{{"path", Sight::PathOf(object)}, {"components", Json::array()}};
    for (const auto& component : object.Components())
        json["components"].push_back(component->TypeName());
    const Rect box = Sight::BoxOf(object);
    // Left, bottom or top as the box gives its minimum, then the size. The four are rounded
    // separately, so an edge added up from them can be off by one: 0.4 to 10.6 gives 0 and a width
    // of 10.
    json["box"] = {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.Size().x),
                   std::lround(box.Size().y)};
    if (!object.FindInParents<Canvas>())
        json["world"] = {ToThousandths(object.Position().x), ToThousandths(object.Position().y)};
    if (object.Find<Button>())
        json["tappable"] = playtest.IsTappable(object);
    if (const auto* label = object.Find<Label>())
        json["text"] = label->Text();
    return json;
}

void Look(const Playtest& playtest, Json& reply) {
    reply["state"] = NameOf(playtest.State());
    reply["timeScale"] = std::lround(Time::Scale());
    // Parsed again so that the player is nested as an object and not as a quoted string.
    reply["player"] = Json::parse(Vexo::Data::ToJson(Vexo::Data::Player()));
    reply["popups"] = playtest.Popups();
    // An ordered_json keeps its keys in a vector, so no key may be added to the reply while this
    // reference is in use.
    Json& objects = reply["objects"] = Json::array();
    for (const Object* object : Sight::ActiveObjects())
        objects.push_back(Describe(playtest, *object));
}

// False when it is not one of the commands that stand alone.
bool RunBare(Playtest& playtest, std::string_view command, Json& reply) {
    if (command == "release")
        playtest.Release();
    else if (command == "look")
        Look(playtest, reply);
    else if (command == "background")
        playtest.Background();
    else if (command == "foreground")
        playtest.Foreground();
    else if (command == "quit")
        playtest.Quit();
    else
        return false;
    return true;
}

void Run(Playtest& playtest, const Arguments& line, Json& reply) {
    // Arguments are converted before the playtest is called, so a malformed one changes nothing. A
    // bare command with words after it, such as "quit now", is refused without being tried.
    const auto [command, arguments] = line.Split();
    if (command == "wait")
        playtest.Wait(arguments.Seconds());
    else if (command == "press")
        playtest.Press(arguments.Point());
    else if (command == "move")
        playtest.Move(arguments.Point());
    else if (command == "tap")
        playtest.Tap(arguments.Text());
    else if (command == "shot")
        playtest.SaveShot(arguments.Text());
    else if (command == "clock")
        playtest.SetClock(arguments.Text());
    else if (command == "network")
        playtest.SetNetwork(arguments.Switch());
    else if (!arguments.IsEmpty() || !RunBare(playtest, command, reply))
        throw std::invalid_argument(fmt::format("'{}' is not a command", line.Whole()));
}

} // namespace

std::string Answer(Playtest& playtest, const std::string& line) {
    Json reply{{"ok", true}};
    try {
        Run(playtest, Arguments(line), reply);
    } catch (const Engine::FatalError&) {
        // Stands before the general handler, so that a fatal engine error ends the session's
        // command instead of passing for a mere failed one.
        throw;
    } catch (const std::exception& failure) {
        // Replaces the whole reply, including whatever Look had filled in before it failed.
        reply = {{"ok", false}, {"error", failure.what()}};
    }
    // An indent of -1 keeps the reply on one line. Bytes that are not UTF-8, perhaps echoed from
    // the command in an error, are replaced; by default dump would throw, here outside the try
    // block.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}
