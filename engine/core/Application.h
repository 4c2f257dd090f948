// The application base: the host calls these at the three moments of the
// application's life. One application object per process.
#pragma once

#include <string>

namespace gv {

enum class Language { Japanese, English, Other };

class Application {
public:
    Application();
    virtual ~Application();
    static Application* shared();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // The device language; the host sets it from the system locale or an
    // option.
    static Language currentLanguage();
    static void setCurrentLanguage(Language language);
    // "ja_JP.UTF-8", "en_US" … → the language.
    static Language languageFromLocale(const std::string& locale);
};

}  // namespace gv
