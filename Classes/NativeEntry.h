// The library's front door, for hosts that have no virtual machine to come through.
#pragma once

// What the renderer init entry does. With a new GL context current, it launches the game the first time and
// restores the graphics every later time. The engine's services must be installed.
void initRenderer(int width, int height);
