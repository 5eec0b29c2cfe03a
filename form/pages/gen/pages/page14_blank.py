"""Page 14, blankPage: the empty page under the tank calibration heading."""
from kit_b import *  # noqa: F401,F403


INDEX = 14
PAGE = page('blankPage')

TRANSLATIONS = {}
