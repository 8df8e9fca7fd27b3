#pragma once

#include "filter/gui/RIcon.h"

#include <QLabel>

#include <memory>
#include <optional>

// The label of a filter dialog's preview: paints its RIcon, or its text
// when it has none.
class PreviewLabel : public QLabel
{
    Q_OBJECT

public:
    explicit PreviewLabel(QWidget *parent = nullptr);

    // Null removes the icon.
    void setIcon(std::shared_ptr<const RIcon> icon);
    const std::shared_ptr<const RIcon> &icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<const RIcon> m_icon;
};
