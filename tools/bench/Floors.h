// What OpenGL itself costs on this machine, with nothing of the engine in between. Each makes a context of
// its own, so no game may be running.
#pragma once

// A cleared frame of that many full-window, textured, blended layers, painted and finished.
double layersFloorMs(int layers);
// One blended stamp of 48 pixels among many.
double stampFloorMs();
