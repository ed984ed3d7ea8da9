// Ids in the caption table (toolchain/Captions.h) of the settings sheet's tab captions: the sheet's
// layouts and the pages' own captions take them from here.
#pragma once

constexpr unsigned kCaptionDevice = 6;
constexpr unsigned kCaptionGeneral = 7;
constexpr unsigned kCaptionOutput = 19;
constexpr unsigned kCaptionList = 28;
constexpr unsigned kCaptionUser = 39;
constexpr unsigned kCaptionCCpp = 46;
constexpr unsigned kCaptionAsm = 82;
constexpr unsigned kCaptionLinker = 99;
constexpr unsigned kCaptionDebug = 117;
