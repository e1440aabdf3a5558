// The Japanese user-interface font that the host selects into the balloon's device context.
#pragma once

#include <string>

#include "owned_handles.h"

// Creates a Shift-JIS font about 12 pixels high: "MS UI Gothic" where the system has it, else
// the first of the IPA Gothic faces that is installed (Wine offers those), else whatever
// Shift-JIS face the font mapper picks. Only a face that has glyphs for kanji is taken.
// Answers no font when none could be made; `faceName` receives the face actually picked.
win32_host::OwnedFont CreateBalloonFont(std::string* faceName);
