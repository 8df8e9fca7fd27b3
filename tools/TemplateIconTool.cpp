// Draws the icons of the notation templates and of their groups:
//   stellarc_template_icons FOLDER
// reads FOLDER/templates.properties and the template files it names, and
// writes every ".icon" image the files name below FOLDER. A group's icon
// shows one of its templates. The exit status is 1 when a template leaves
// no ink or an icon cannot be written (each named on standard error).
#include "TemplateIcons.h"

#include "notation/SymbolTableData.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// The template each group's icon shows.
const std::pair<const char *, const char *> GroupFaces[] = {
    {"Layouts", "Square_Root"},
    {"Decorations", "Vector"},
    {"Sum_and_Product", "Summation"},
    {"Fences", "Braces"},
    {"Bullets", "Bulleted_List"},
};

bool write(const QString &markup, const QString &path)
{
    const QImage icon = TemplateIcons::draw(markup);
    if (icon.isNull()) {
        std::fprintf(stderr, "no ink: %s\n", qPrintable(markup));
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!icon.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const SymbolTableData tables = SymbolTableData::load(QString::fromLocal8Bit(argv[1]));
    bool sound = true;
    for (const QString &group : tables.templateCategoryNames()) {
        const SymbolTableData::Entries &templates = tables.templatesOf(group);
        for (const auto &[name, markup] : templates) {
            if (const std::optional<QString> icon = tables.iconPath(name))
                sound = write(markup, *icon) && sound;
        }
        for (const auto &[key, face] : GroupFaces) {
            const std::optional<QString> icon = tables.iconPath(group);
            if (group == QLatin1String(key) && icon)
                sound = write(templates.value(QString::fromLatin1(face)), *icon) && sound;
        }
    }
    return sound ? 0 : 1;
}
