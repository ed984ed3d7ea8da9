#include "project/Language.h"

#ifdef OSTREVIN_ENGLISH
const bool UseEnglish = true;
#else
const bool UseEnglish = false;
#endif
