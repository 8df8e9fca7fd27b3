#pragma once

#include <QImage>
#include <QString>

#include <optional>

// The one access point to the texts compiled into the program: tool names,
// tool quick tips, component texts, the dictionary and font names, each a
// property bundle looked up for the default locale (QLocale()) with fallback
// from the most specific variant to the base bundle; and the program's logo.
// Each bundle is read once per locale and kept; safe from any thread.
class UIResources
{
public:
    UIResources() = delete;

    // The font family for a logical or display font name; the key itself
    // when the bundle has no entry.
    static QString getFontName(const QString &key);
    // These give none for a missing key; the caller supplies its own default.
    static std::optional<QString> getActionDescription(const QString &key);
    static std::optional<QString> getActionQuickTip(const QString &key);
    static std::optional<QString> getComponentText(const QString &key);
    static std::optional<QString> getDictionaryText(const QString &key);
    // The logo image (a QIcon is made of it on the GUI thread).
    static QImage getLogo();
    // Makes the resources under ":/config/" and ":/icons/" readable (done
    // once; the getters above do it themselves). Other readers of those
    // resources call it before opening them.
    static void registerResources();
};
