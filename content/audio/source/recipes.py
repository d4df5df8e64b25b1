"""One recipe for each effect, loop and ambient sound.

A recipe gives only the sound's shape: `render` sets its loudness and tidies its ends.
"""

from functools import partial

from synth import (bell, between, bubble, bubbles, fade, flutter, fold, highpass, lowpass, marimba, mix, noise, note,
                   reverb, ring, run, scatter, shaped, struck, tone, voice, wind, wood)

CLIPS = {}


def clip(folder, variants=()):
    """Registers a recipe as folder/name, or as folder/name_1, name_2... with one argument from `variants` each."""

    def register(recipe):
        key = f"{folder}/{recipe.__name__}"
        if not variants:
            CLIPS[key] = recipe
        for number, variant in enumerate(variants, 1):
            CLIPS[f"{key}_{number}"] = partial(recipe, variant)
        return recipe

    return register


def whoosh(seconds, centre):
    return shaped(wind(seconds, centre), [0, 0.6, 1, 0.35, 0])


def splash(seconds):
    spray = struck(wind(seconds, [2600, 1700, 1100], 0.9), 0.015)
    return mix((0, 1, spray), (0.03, 0.35, bubbles(seconds * 0.7, 12, 500, 1400)))


def crackle():
    return struck(noise(between(0.004, 0.014), 1200, between(2500, 5000)), 0.0005)


# Interface


@clip("effects", variants=(660, 700, 740))
def click(pitch):
    """A round wooden tap with a small lift."""
    return mix((0, 0.8, wood(pitch, 0.09)), (0.004, 0.6, bubble(pitch * 1.25, 0.1)))


@clip("effects")
def close():
    """Two soft taps, stepping down."""
    return run(partial(marimba, seconds=0.17), "G5 C5", 0.065)


@clip("effects")
def claim():
    """A tap and a bright step up, like a pearl dropped in a dish."""
    return mix((0, 0.7, wood(520)), (0.01, 0.7, bell(note("G5"), 0.2)), (0.085, 0.9, bell(note("C6"), 0.5)))


@clip("effects", variants=(390, 490, 585))
def pop(pitch):
    """A bubble bursting. The variants are a chord, as many pop at once."""
    return mix((0, 1, struck(tone(0.11, [pitch, pitch * 2.2, pitch * 2.6, pitch * 2.7]))), (0, 0.2, crackle()))


@clip("effects")
def fly():
    """A panel swishing past."""
    return whoosh(0.4, [450, 1100, 2200, 1300])


@clip("effects")
def upgrade():
    """A climb up the chord that lands on chimes."""
    climb = run(marimba, "C5 E5 G5 C6", 0.06)
    return reverb(mix((0, 1, climb), (0.25, 0.5, run(bell, "C6 E6 G6", 0.03))), 0.6, 0.25)


@clip("effects")
def star():
    """A quick twinkle."""
    return reverb(run(partial(bell, seconds=0.55), "G5 D6 G6 E6 C7", 0.05), 0.6, 0.3)


@clip("effects")
def unlock():
    """A latch springs, and something shines behind it."""
    shine = reverb(run(bell, "F5 A5 C6 E6 G6", 0.055), 0.6, 0.3)
    return mix((0, 0.9, wood(950, 0.05)), (0.07, 1.2, wood(480)), (0.16, 0.55, shine))


@clip("effects")
def pop_in():
    """A panel sucked back into its button."""
    zip_down = shaped(tone(0.18, [950, 700, 330], (1, 0.2)), [0, 1, 0.8, 0])
    return mix((0, 0.5, whoosh(0.2, [1900, 600])), (0, 0.4, zip_down), (0.16, 1, bubble(340, 0.12)))


@clip("effects")
def hmm():
    """The cook wonders, mouth closed: "hm-hmm?"."""
    hum = mix((0, 0.8, voice(0.15, [215, 195], "m")), (0.18, 1, voice(0.4, [195, 185, 225, 300], "m")))
    return mix((0, 1, lowpass(hum, 1600)), (0, 0.04, whoosh(0.1, 1100)))


# Fishing


@clip("effects")
def hook_in():
    """A deep plop, then spray."""
    return mix((0, 1, bubble(230, 0.2)), (0.02, 0.9, splash(0.75)))


@clip("effects")
def hook_out():
    """Water is drawn up, lets go, and drips."""
    return mix((0, 0.6, whoosh(0.24, [450, 2200])), (0.12, 1, splash(0.5)), (0.35, 0.3, bubbles(0.4, 4, 900, 1500)))


@clip("effects", variants=(330, 370, 415))
def fish_hit(pitch):
    """A rubbery thump."""
    thump = struck(tone(0.17, [pitch * 1.7, pitch * 0.8, pitch * 0.55, pitch * 0.5], (1, 0.4, 0.15)))
    return mix((0, 1, thump), (0, 0.6, struck(noise(0.05, 600, 2600))), (0.05, 0.3, bubble(pitch * 1.8)))


@clip("effects", variants=(290, 325, 365))
def stone(pitch):
    """Iron knocks on rock, dulled by the water."""
    knock = ring(0.16, pitch, [(1, 1, 1), (1.7, 0.7, 0.6), (2.9, 0.5, 0.4), (5.3, 0.3, 1.2), (7.9, 0.12, 0.8)])
    return mix((0, 1, knock), (0, 0.9, struck(noise(0.05, 300, 2000))))


@clip("effects", variants=(900, 1150))
def fish_dash(pitch):
    """A tail beats away and leaves bubbles."""
    swish = flutter(whoosh(0.3, [pitch / 2, pitch * 1.4, pitch * 0.7]), 22, 0.6)
    return mix((0, 1, swish), (0.07, 0.4, bubbles(0.25, 6, 450, 1000)))


# Kitchen


@clip("effects", variants=(300, 360))
def parasite(pitch):
    """A squelch as it comes loose, and a squeak."""
    squelch = flutter(struck(wind(0.13, [700, 2100], 0.4)), 70, 0.7)
    return mix((0, 1, squelch), (0.02, 0.8, bubble(pitch, 0.11)), (0.06, 0.25, voice(0.09, [pitch * 3, pitch * 4], "i")))


@clip("effects", variants=(1320, 1480, 1660))
def scale(pitch):
    """The blade flicks one scale off: a short scrape and a tick."""
    return mix((0, 0.8, struck(wind(0.09, [1700, 3200], 0.5), 0.006)), (0.012, 0.55, wood(pitch, 0.08)))


@clip("effects")
def ouch():
    """A small, offended "ow!"."""
    return voice(0.32, [520, 760, 640, 400], "aaou", size=0.8)


@clip("effects")
def flare():
    """The fire leaps up and the fat spits."""
    flame = shaped(wind(0.6, [220, 750, 450, 260], 0.8), [0, 1, 0.6, 0.25, 0.1, 0])
    return mix((0, 1, flame), (0.04, 0.45, struck(noise(0.8, 2000, 5000), 0.05)), (0.08, 0.6, scatter(0.6, 18, crackle)))


@clip("effects")
def grill_success():
    """A little fanfare and the service bell."""
    chord = run(partial(marimba, seconds=0.7), "E5 G5 C6", 0.008)
    fanfare = mix((0, 1, run(marimba, "G4 C5 E5", 0.09)), (0.3, 0.6, chord), (0.3, 0.5, bell(note("E6"), 0.9)))
    return reverb(fanfare, 0.6, 0.25)


@clip("effects")
def grill_fail():
    """A muted horn droops: "wah, wah, waah"."""
    wah = partial(voice, vowels="uaou", size=1.1)
    droop = wah(0.55, [262, 260, 250, 220], vibrato=0.03)
    return mix((0, 0.9, wah(0.21, 294)), (0.22, 0.9, wah(0.21, 277)), (0.44, 1, droop))


# Trading


@clip("effects")
def tray():
    """A tray slides over planks and its dishes chink."""
    slide = flutter(whoosh(0.28, [500, 1100]), 38, 0.5)
    return mix((0, 0.7, slide), (0.23, 1, wood(310)), (0.25, 0.25, bell(1760, 0.2)), (0.3, 0.18, bell(2093, 0.25)))


@clip("effects", variants=(260, 300, 345))
def eat(pitch):
    """A crunch and a "nom"."""
    nom = voice(0.17, [pitch, pitch * 1.15, pitch * 0.8], "maom")
    return mix((0, 0.9, scatter(0.06, 8, crackle)), (0, 0.4, wood(pitch * 1.3, 0.05)), (0.03, 0.7, nom))


@clip("effects")
def leave():
    """A customer sinks away: falling glugs, then the water closes."""
    glugs = run(partial(bubble, seconds=0.14), "D5 B4 G4 E4 C4", 0.09)
    return mix((0, 0.7, glugs), (0.4, 0.7, splash(0.6)))


@clip("effects")
def rise_in():
    """Rising bubbles, then a head breaks the surface."""
    glugs = run(partial(bubble, seconds=0.12), "C4 E4 G4 A4 C5 E5", 0.06)
    return mix((0, 0.6, glugs), (0, 0.4, whoosh(0.5, [300, 1200])), (0.36, 0.9, splash(0.6)))


@clip("effects")
def swim_in():
    """Three paddling strokes, coming closer."""
    strokes = [(0.24 * index, level, whoosh(0.32, [450, 1400, 800])) for index, level in enumerate((0.5, 0.75, 1))]
    return mix(*strokes, (0.2, 0.35, bubbles(0.7, 10, 400, 1000)))


@clip("effects")
def fly_in():
    """Wingbeats that slow for the landing."""
    beats = ((0, 0.5), (0.14, 0.7), (0.29, 0.9), (0.46, 1), (0.66, 0.8))
    return mix(*[(start, level, struck(wind(0.22, [1100, 400, 300], 0.8), 0.04)) for start, level in beats])


# Customers


@clip("effects")
def voice_seal():
    """Three eager barks."""
    barks = [voice(0.17, [pitch * 0.8, pitch * 1.15, pitch * 0.75], "oau", rasp=0.35) for pitch in (380, 380, 440)]
    return mix(*[(0.21 * index, 1, bark) for index, bark in enumerate(barks)])


@clip("effects")
def voice_pelican():
    """Two claps of the bill and a nasal honk."""
    honk = voice(0.36, [250, 345, 330, 255], "eaae", size=0.9, rasp=0.55)
    return mix((0, 0.7, wood(760, 0.06)), (0.09, 0.7, wood(680, 0.06)), (0.18, 1, honk))


@clip("effects")
def voice_octopus():
    """A burble through a mouthful of water."""
    burble = flutter(voice(0.55, [290, 430, 330, 540], "uouoi", vibrato=0.07), 13, 0.85)
    return mix((0, 1, burble), (0, 0.4, bubbles(0.5, 6, 350, 700)), (0.56, 0.7, bubble(620)))


@clip("effects")
def voice_turtle():
    """A slow, sleepy "he-llo"."""
    first = voice(0.3, [205, 235, 225], "mee", size=1.1, rasp=0.15)
    return mix((0, 0.9, first), (0.3, 1, voice(0.55, [190, 180, 172, 185], "oou", size=1.1, vibrato=0.025)))


@clip("effects")
def voice_puffin():
    """Quick peeps that end in a question."""
    peeps = [(0.11 * index, 0.8, voice(0.08, [900, 1250, 1050], "ie", size=0.9)) for index in range(3)]
    return mix(*peeps, (0.37, 1, voice(0.2, [880, 1000, 1450], "ui", size=0.9)))


@clip("effects")
def voice_whale():
    """A long, gliding song from far below."""
    song = voice(1.1, [170, 250, 410, 440, 330, 260], "uuou", vibrato=0.015)
    return reverb(fade(lowpass(song, 1500), 0.15, 0.1), 0.8, 0.4)


@clip("effects")
def voice_crab():
    """Claws like castanets, and a gruff little "heh-heh"."""
    claws = [(start, 0.9, wood(between(1200, 1600), 0.045)) for start in (0, 0.06, 0.12, 0.5, 0.56)]
    chuckle = [(start, 0.8, voice(0.11, [560, 470], "ea", size=0.8, rasp=0.6)) for start in (0.2, 0.34)]
    return mix(*claws, *chuckle)


@clip("effects")
def voice_albatross():
    """A proud, falling cry and its afterthought."""
    cry = voice(0.48, [620, 930, 860, 740, 560], "ieaa", rasp=0.2)
    return mix((0, 1, cry), (0.5, 0.7, voice(0.2, [640, 760, 560], "eao", rasp=0.2)))


@clip("effects")
def voice_walrus():
    """A whiskery "ho-ho-hoo"."""
    ho = partial(voice, vowels="oao", size=1.15, rasp=0.5)
    return mix((0, 0.9, ho(0.17, [140, 160, 125])), (0.21, 0.9, ho(0.17, [130, 150, 115])),
               (0.42, 1, ho(0.42, [125, 165, 130, 95])))


@clip("effects")
def voice_sea_dragon():
    """A friendly roar in fifths that trails off in glitter."""
    pitches = [150, 250, 294, 262, 196]
    roar = voice(0.85, pitches, "uoaau", size=1.15, rasp=0.7)
    fifth = voice(0.85, [pitch * 1.5 for pitch in pitches], "uoaau", vibrato=0.025)
    return reverb(mix((0, 1, roar), (0, 0.4, fifth), (0.55, 0.14, run(bell, "G6 E6 D6 G5", 0.07))), 0.6, 0.3)


# Loops


@clip("loops")
def footsteps():
    """Four steps on hollow planks, heel then toe."""

    def step(pitch):
        return mix((0, 1, wood(pitch, 0.13)), (0, 0.5, struck(noise(0.06, 200, 1500))), (0.05, 0.3, wood(pitch * 1.6, 0.07)))

    return fold(mix(*[(0.02 + 0.28 * index, 1, step(pitch)) for index, pitch in enumerate((205, 245, 195, 235))]), 1.12)


def ratchet(ticks, pitch):
    """One second of a reel's pawl, leaning on each half turn of the handle."""
    clicks = [(index / ticks, between(0.75, 1), wood(pitch * between(0.97, 1.03), 0.035)) for index in range(ticks)]
    return flutter(fold(mix(*clicks), 1), 2, 0.3)


@clip("loops")
def reel_out():
    """The line pays out with an easy tick."""
    return ratchet(14, 850) + 0.07 * noise(1, 500, 1800)


@clip("loops")
def reel_in():
    """The reel is wound hard and its gears whirr."""
    return ratchet(26, 1100) + flutter(0.12 * noise(1, 900, 2600) + 0.05 * tone(1, 260, (1, 0.6, 0.4)), 4, 0.6)


@clip("loops")
def sizzle():
    """Spitting fat over a low flame."""
    spits = fold(scatter(2.5, 170, crackle, last=1), 2.5)
    return 0.2 * noise(2.5, 1800, 5000) + 0.08 * noise(2.5, 120, 500) + spits


# Ambience


@clip("ambience")
def gulls():
    """One gull calls and laughs; another answers from further off."""

    def cry(seconds, pitch):
        return voice(seconds, [pitch * 0.75, pitch * 1.2, pitch * 1.08, pitch, pitch * 0.72], "ieaa", size=0.7, rasp=0.25)

    near = [(0.05, 1, cry(0.55, 1150)), (0.8, 0.9, cry(0.45, 1120))]
    laugh = [(1.45 + 0.23 * index, 0.75 - 0.1 * index, cry(0.17, 1080 - 30 * index)) for index in range(4)]
    far = [(2.8, 0.35, cry(0.5, 1330)), (3.5, 0.25, cry(0.55, 1280))]
    return reverb(lowpass(mix(*near, *laugh, *far), 3500), 1.4, 0.5)


@clip("ambience")
def waves():
    """A swell gathers, breaks along the hull and drains away as foam."""
    swell = shaped(wind(7, [220, 380, 850, 650, 450, 300], 1.1), [0, 0.3, 1, 0.65, 0.35, 0.12, 0])
    foam = shaped(wind(5, [1800, 2600, 3000], 0.7), [0, 1, 0.6, 0.3, 0.1, 0])
    return highpass(mix((0, 1, swell), (1.8, 0.3, foam), (2.4, 0.1, bubbles(3.2, 30, 300, 1100))), 90)
