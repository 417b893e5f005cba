// The first scene: the studio's picture for two seconds, then the title.
#pragma once

#include "Classes/Screen.h"

class SplashScreen final : public Screen<SplashScreen> {
public:
    void init();

private:
    void handOver();
};
