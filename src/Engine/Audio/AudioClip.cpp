/*
 * Turns a key into a handle to a shared ClipAsset. Load first asks Assets for the key; when
 * nothing comes back, it measures the Ogg file, adds the asset and announces it to the audio
 * device if there is one. The length comes from the file's first and last pages alone, so no audio
 * is decoded for it.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/App.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Assets/ContentValue.h"
#include "Engine/Audio/AudioDevice.h"

#include <fstream>

namespace Engine {
namespace {

// The first page of an Ogg Vorbis file gives the sample rate, and the last one how many samples there were.
constexpr std::string_view PAGE_MARK{"OggS\0", 5};
constexpr std::string_view VORBIS_MARK = "\1vorbis";
// A page header of 27 bytes and one segment size come before the first packet.
constexpr std::size_t VORBIS_MARK_AT = 28;
constexpr std::size_t SAMPLE_RATE_AT = 40;
constexpr std::size_t SAMPLE_COUNT_AT = 6;
constexpr std::streamoff FIRST_PAGE_SIZE = 58;
// The largest page Ogg allows: 27 + 255 + 255 * 255 bytes. A tail this long reaches back to the
// start of the last page.
constexpr std::streamoff MAX_PAGE_SIZE = 65307;

// The result has `count` bytes even when the file is shorter; what could not be read stays zero,
// and the marks are then not found.
std::string ReadAt(std::ifstream& file, std::streamoff offset, std::streamoff count) {
    std::string bytes(static_cast<std::size_t>(count), '\0');
    file.seekg(offset).read(bytes.data(), count);
    return bytes;
}

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    // The cast to unsigned keeps bytes from 0x80 up from being sign-extended. 44 AC 00 00 gives
    // 0x44 + (0xAC << 8) = 44100.
    for (std::size_t index = 0; index < bytes.size(); ++index)
        value |= std::uint64_t{static_cast<unsigned char>(bytes[index])} << (8 * index);
    return value;
}

float SecondsOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        throw ContentError(fmt::format("{}: the clip is missing", path.string()));

    const std::streamoff size = file.tellg();
    const std::streamoff tailSize = std::clamp<std::streamoff>(size, 0, MAX_PAGE_SIZE);
    const std::string head = ReadAt(file, 0, FIRST_PAGE_SIZE);
    const std::string tail = ReadAt(file, size - tailSize, tailSize);
    const std::uint64_t rate = LittleEndian(head.substr(SAMPLE_RATE_AT, 4));
    const std::size_t lastPage = tail.rfind(PAGE_MARK);
    if (!head.starts_with(PAGE_MARK) || head.find(VORBIS_MARK) != VORBIS_MARK_AT || rate == 0 ||
        lastPage == std::string::npos || lastPage + SAMPLE_COUNT_AT > tail.size())
        throw ContentError(fmt::format("{}: the clip is not an Ogg Vorbis file", path.string()));
    // 88200 samples at a rate of 44100 make 2 seconds.
    return static_cast<float>(LittleEndian(tail.substr(lastPage + SAMPLE_COUNT_AT, 8))) / static_cast<float>(rate);
}

} // namespace

AudioClip AudioClip::Load(std::string_view key) {
    AudioClip clip;
    clip._asset = Assets::Load<ClipAsset>(key);
    if (!clip) {
        const std::filesystem::path file = Assets::PathOf(fmt::format("audio/{}.ogg", key));
        // SecondsOf throws before Add is called, so a broken file leaves no asset behind.
        clip._asset = &Assets::Add(std::string(key), ClipAsset{std::string(key), file, SecondsOf(file)});
        if (AudioDevice* device = App::GetDevice().audio)
            device->Prepare(*clip._asset);
    }
    return clip;
}

std::string_view AudioClip::Key() const {
    return _asset ? _asset->key : std::string_view{};
}

float AudioClip::Length() const {
    return _asset ? _asset->seconds : 0;
}

} // namespace Engine
