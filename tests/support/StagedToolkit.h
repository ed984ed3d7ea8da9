// The install location a toolchain installer records, pointing at the staged simulated toolkit, so
// that the plug-in finds its tools and toolkit root whichever tests ran before.
#pragma once

void RegisterStagedToolkit();
