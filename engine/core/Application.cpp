/*
 * Keeps the current application object and the language in file-level variables behind static
 * accessors. The constructor registers the object and the destructor clears the pointer only if it
 * still refers to that object.
 */
#include "core/Application.h"

namespace gv {

namespace {
Application* g_application = nullptr;
Language g_language = Language::English;
}  // namespace

Application::Application() {
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::shared() {
    return g_application;
}

Language Application::currentLanguage() {
    return g_language;
}
void Application::setCurrentLanguage(Language language) {
    g_language = language;
}

Language Application::languageFromLocale(const std::string& locale) {
    // Only the first two characters count, so "ja_JP.UTF-8" becomes "ja"; shorter strings are
    // taken whole.
    std::string code = locale.substr(0, 2);
    if (code == "ja") return Language::Japanese;
    if (code == "en" || locale.empty() || locale == "C" || locale == "POSIX")
        return Language::English;
    return Language::Other;
}

}  // namespace gv
