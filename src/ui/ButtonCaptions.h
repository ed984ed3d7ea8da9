// Ids in the caption table (toolchain/Captions.h) of the OK and Cancel buttons of the plug-in's
// dialogs and sheet.
#pragma once

constexpr unsigned kCaptionOk = 3;
constexpr unsigned kCaptionCancel = 4;
