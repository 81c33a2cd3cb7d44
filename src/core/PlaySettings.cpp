/*
 * Defines the single settings object that the header's reference names alias.
 */
#include "core/PlaySettings.h"

TPlaySettings PlaySettings;
