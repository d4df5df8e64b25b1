"""Plays the ABC scores on sampled instruments and mixes them into loops."""

import struct
import subprocess
from pathlib import Path
from typing import NamedTuple

import numpy as np

import measure
import synth

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")

TAIL_BEATS = 8  # time for the last notes to ring out
TICKS_PER_BEAT = 480  # abc2midi's resolution


class Player(NamedTuple):
    level: float  # decibels against the other players, while playing
    pan: float  # -1 is left, 1 is right
    wet: float  # share of reverb


class Tune(NamedTuple):
    beats: int
    tempo: int
    room: float  # seconds of reverb
    brightness: float  # low-pass corner
    players: dict  # one for each voice of the score, in its order


TUNES = {
    "above_sea": Tune(beats=160, tempo=112, room=1.3, brightness=10000, players={
        "pan": Player(0, 0.1, 0.25),
        "flute": Player(-1.5, -0.15, 0.3),
        "marimba": Player(-2.5, 0.35, 0.2),
        "guitar": Player(-6, -0.4, 0.15),
        "bass": Player(-5, 0, 0),
        "shaker": Player(-17, 0.45, 0.1),
        "drums": Player(-10, -0.2, 0.12),
    }),
    "below_sea": Tune(beats=96, tempo=70, room=4, brightness=4500, players={
        "vibes": Player(0, 0.1, 0.6),
        "flute": Player(-1.5, -0.15, 0.7),
        "celesta": Player(-8, 0.45, 0.9),
        "harp": Player(-4, -0.35, 0.6),
        "pad": Player(-7, 0.1, 0.7),
        "bass": Player(-8, 0, 0.1),
    }),
}


def _chunk(kind, body):
    return kind + struct.pack(">I", len(body)) + body


def _solos(midi, beats):
    """Splits a MIDI file into one file for each voice, each at least `beats` long."""
    tracks, at = [], 14
    while at < len(midi):
        end = at + 8 + struct.unpack_from(">I", midi, at + 4)[0]
        tracks.append(midi[at:end])
        at = end
    header = _chunk(b"MThd", struct.pack(">HHH", 1, 3, TICKS_PER_BEAT))
    ticks = beats * TICKS_PER_BEAT
    delay = bytes([0x80 | ticks >> 14, 0x80 | ticks >> 7 & 0x7F, ticks & 0x7F])
    silence = _chunk(b"MTrk", delay + b"\xff\x2f\x00")
    conductor, *voices = tracks
    return [header + conductor + voice + silence for voice in voices]


def _perform(solo, scratch):
    """One voice as dry stereo sound."""
    midi, raw = scratch / "solo.mid", scratch / "solo.raw"
    midi.write_bytes(solo)
    subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(synth.RATE), "-T", "raw", "-O", "float",
                    "-F", raw, SOUNDFONT, midi], check=True, capture_output=True)
    return np.fromfile(raw, np.float32).reshape(-1, 2).T.astype(float)


def render(name, scratch):
    """The tune as a stereo loop, with everything that rings past its end folded into its start."""
    tune, midi = TUNES[name], scratch / "score.mid"
    log = subprocess.run(["abc2midi", Path(__file__).with_name(f"{name}.abc"), "-o", midi],
                         check=True, capture_output=True, text=True).stdout
    if "Error" in log or "Warning" in log:
        raise SystemExit(f"{name}.abc:\n{log}")

    seconds = tune.beats * 60 / tune.tempo
    loop = np.zeros((2, synth.samples(seconds)))
    solos = _solos(midi.read_bytes(), tune.beats + TAIL_BEATS)
    for player, solo in zip(tune.players.values(), solos, strict=True):
        dry = _perform(solo, scratch)
        dry *= synth.gain(player.level - measure.average_loudness(dry))
        for side, share in enumerate((1 - player.pan, 1 + player.pan)):
            toned = synth.highpass(synth.lowpass(dry[side], tune.brightness), 40)
            loop[side] += np.sqrt(share) * synth.fold(synth.reverb(toned, tune.room, player.wet), seconds)
    return loop
