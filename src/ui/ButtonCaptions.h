// Ids in the caption table (toolchain/Captions.h) of the OK, Cancel and Apply buttons of the
// plug-in's dialogs and sheet.
#pragma once

constexpr unsigned kCaptionOk = 3;
constexpr unsigned kCaptionCancel = 4;
constexpr unsigned kCaptionApply = 5;
