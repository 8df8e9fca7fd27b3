/*
 * Turns the theme's colours into a palette and applies it to the whole application together with
 * the Fusion style and the fonts of the font set. install builds the palette afresh through
 * palette() on each call, and nothing is stored beyond the font set.
 */
#include "gui/ShellMetalTheme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

ShellMetalTheme::ShellMetalTheme(const ShellThemeFontSet &fontSet) : m_fontSet(fontSet) {}

QColor ShellMetalTheme::desktopBackground()
{
    return QColor(166, 166, 158);
}

QPalette ShellMetalTheme::palette() const
{
    QPalette result;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        result.setColor(group, QPalette::Window, secondary3());
        result.setColor(group, QPalette::Button, secondary3());
        result.setColor(group, QPalette::Mid, secondary2());
        result.setColor(group, QPalette::Dark, secondary1());
        result.setColor(group, QPalette::Shadow, primary1());
        result.setColor(group, QPalette::Highlight, primary2());
        result.setColor(group, QPalette::ToolTipBase, primary3());
        result.setColor(group, QPalette::Base, Qt::white);
        result.setColor(group, QPalette::Light, Qt::white);
        // Only these three text roles grey out when disabled; tool-tip and highlighted text stay
        // black in each group.
        const QColor text = group == QPalette::Disabled ? secondary2() : QColor(Qt::black);
        result.setColor(group, QPalette::WindowText, text);
        result.setColor(group, QPalette::Text, text);
        result.setColor(group, QPalette::ButtonText, text);
        result.setColor(group, QPalette::ToolTipText, Qt::black);
        result.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return result;
}

bool ShellMetalTheme::install() const
{
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    // setStyle takes ownership of the style, so the pointer is only compared with null afterwards.
    if (style)
        QApplication::setStyle(style);
    QApplication::setPalette(palette());
    // The call without a class name sets the font for all widgets and clears fonts set earlier for
    // single classes, so it has to come before the menu and tool-tip fonts.
    QApplication::setFont(m_fontSet.getControlTextFont());
    QApplication::setFont(m_fontSet.getMenuTextFont(), "QMenu");
    QApplication::setFont(m_fontSet.getMenuTextFont(), "QMenuBar");
    QApplication::setFont(m_fontSet.getSubTextFont(), "QToolTip");
    return style != nullptr;
}
