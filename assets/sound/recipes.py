"""Which recipe makes which sound file, and how loud it is."""

import random
from functools import partial
from pathlib import Path

from sound import court, crowd, interface
from sound.synth import Signal
from tools import audio
from tools.jobs import Job

# The level of a sound's loudest moment, in decibels below full scale.
FAINT = -28  # heard whenever the pointer moves
SOFT = -23
PLAIN = -19
STRONG = -15  # also for sounds that the game turns down
CROWD = -14  # the game plays the crowd's track at 10 to 60 per cent
OFFICIAL = -11  # on the crowd's track too, and has to cut through
MURMUR = -20  # its average level

MURMUR_FILE = "audio/03-base-loop-clean.wav"
EFFECTS = {
    "UI_Click_Tap_Hybrid_Muffled_mono.wav": (interface.hover, FAINT),
    "tik-short.wav": (interface.tick, FAINT),
    "UI_Click_Cut_mono.wav": (interface.mark_card, SOFT),
    "UI_Click_Subtle_mono.wav": (interface.unmark_card, SOFT),
    "disabled.wav": (interface.refuse, PLAIN),
    "pop41.wav": (interface.pick_reward, PLAIN),
    "ach1.wav": (interface.achievement, STRONG),
    "UI_Animate_Noise_Glide_Appear_stereo.wav": (interface.panel_in, SOFT),
    "UI_Animate_Noise_Glide_Disappear_stereo.wav": (interface.panel_out, SOFT),
    "whoosh_swish_med_fast_04.wav": (interface.hover_card, FAINT),
    "WHOOSH_Fast_01_mono.wav": (interface.draw_card, SOFT),
    "whoosh_swish_med_fast_01.wav": (interface.play_card, SOFT),
    "WHOOSH_Fast_03_stereo.wav": (interface.activate_card, SOFT),
    "UI_Click_Tap_Knock_Subtle_Dark_mono.wav": (interface.stack_card, PLAIN),
    "shuffle5.wav": (interface.shuffle_low, PLAIN),
    "shuffle6.wav": (interface.shuffle_high, PLAIN),
    "FABRIC_Tear_02_Fast_mono.wav": (interface.tear_card, PLAIN),
    "ballE3.wav": (court.bounce, PLAIN),
    "ballH.wav": (court.catch, PLAIN),
    "ballC.wav": (court.block, STRONG),
    "shot.wav": (court.swish, PLAIN),
    "shot2.wav": (court.rim_and_in, PLAIN),
    "07-whistle3clean.wav": (court.whistle, OFFICIAL),
    "06-sirena-cut.wav": (court.buzzer, OFFICIAL),
    "cheer/03-woohoo.wav": (crowd.woohoo, CROWD),
    "cheer/03-yeah.wav": (crowd.yeah, CROWD),
    "cheer/06-cheer-longer.wav": (crowd.long_roar, CROWD),
    "cheer/07-cheer-nice.wav": (crowd.admiration, CROWD),
    "cheer/07-cheer2.wav": (crowd.hey, CROWD),
    "cheer/09-cheer-aplauz.wav": (crowd.ovation, CROWD),
    "cheer/09-cheer-aplauz2.wav": (crowd.applause_and_whistles, CROWD),
    "cheer/09-cheer-aplauz3short.wav": (crowd.short_applause, CROWD),
    "cheer/14-cheer-aplauz5.wav": (crowd.applause_in_time, CROWD),
    "cheer/14-cheer-mild2.wav": (crowd.mild_cheer, CROWD - 2),
    "cheer/14-cheer-woo-cut.wav": (crowd.whoops, CROWD),
    "cheer/02-chant1.wav": (crowd.chant_defence, CROWD),
    "cheer/02-chant2.wav": (crowd.chant_lets_go, CROWD),
    "cheer/02-chant3.wav": (crowd.chant_anthem, CROWD),
}


def _perform(recipe):
    """A recipe gives one signal or a stereo pair, and the same one every time."""
    random.seed(recipe.__name__)
    sound = recipe()
    return (sound,) if isinstance(sound, Signal) else sound


def _bake_effect(recipe, level, path):
    channels = [signal.faded(0.0003, 0.005).samples for signal in _perform(recipe)]
    audio.write_wav(audio.levelled(channels, level, audio.loudest_level), path)


def _bake_murmur(path):
    channels = [signal.samples for signal in _perform(crowd.murmur)]
    loop = audio.looped(channels, crowd.MURMUR_SECONDS)
    audio.write_wav(audio.levelled(loop, MURMUR, audio.average_level), path)


def jobs():
    source = audio.source_of(Path(__file__).parent.glob("*.py"))
    effects = [Job(f"audio/sfx/{name}", source, partial(_bake_effect, recipe, level))
               for name, (recipe, level) in EFFECTS.items()]
    return [Job(MURMUR_FILE, source, _bake_murmur), *effects]
