#pragma once

#include <QProgressBar>

// A progress bar that shows its text exactly as given. QProgressBar would
// replace "%p", "%v" and "%m" inside it; a worker's message may hold them.
class ProgressTextBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit ProgressTextBar(QWidget *parent = nullptr);

    void setBarText(const QString &text);
    QString text() const override;

private:
    QString m_text;
};
