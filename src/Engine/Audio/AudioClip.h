#pragma once

#include <string_view>

namespace Engine {

struct ClipAsset;

// A sound: a handle to one of the Ogg files under the content's audio folder, valid for the run. A default handle
// names none. Short clips are decoded once; long ones are streamed.
class AudioClip {
public:
    AudioClip() = default;

    // "loops/sizzle" is audio/loops/sizzle.ogg. Throws ContentError when it is missing or no Ogg file.
    static AudioClip Load(std::string_view key);

    explicit operator bool() const { return _asset != nullptr; }
    bool operator==(const AudioClip&) const = default;

    std::string_view Key() const;
    // In seconds; 0 for none.
    float Length() const;

private:
    friend class Mixer;

    const ClipAsset* _asset = nullptr;
};

} // namespace Engine
