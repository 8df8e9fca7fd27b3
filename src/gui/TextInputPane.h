#pragma once

#include <QPlainTextEdit>

// The typing area of the text input dialog. A typed Tab puts a fixed run of
// blanks at the caret (replacing a selection, as any typed character does)
// instead of a tab character; focus does not move. After every key press it
// handles the pane tells its listener, which may push the text on.
class TextInputPane : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextInputPane(QWidget *parent = nullptr);

    void setTabReplacement(const QString &blanks) { m_tabReplacement = blanks; }
    // 480 x 200.
    QSize sizeHint() const override { return QSize(480, 200); }

signals:
    // A key press was handled (after its change to the text).
    void keyTyped();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_tabReplacement;
};
