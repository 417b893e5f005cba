// What a game gives the engine: its launch, and what it does on leaving and regaining the screen.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual int getCurrentLanguage() = 0;
};

}  // namespace engine
