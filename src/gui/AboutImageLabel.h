#pragma once

#include <QLabel>

#include <memory>

class XText;

// The picture of the About dialog with the program's version line drawn
// over it by the program's own text element, so that it looks exactly as
// document text does. The line is drawn after the label has painted its
// picture, on every repaint.
class AboutImageLabel : public QLabel
{
    Q_OBJECT

public:
    // The version line: "Stellarc v. " + the program's version + "\n".
    static QString versionLine();
    // Where the line is placed, in the picture's coordinates.
    static constexpr int TEXT_X = 156;
    static constexpr int TEXT_Y = 150;

    explicit AboutImageLabel(QWidget *parent = nullptr);
    ~AboutImageLabel() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<XText> m_versionText;
};
