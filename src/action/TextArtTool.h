#pragma once

#include "action/ActionDrawText.h"

// The text tool placing text-art elements (text drawn as shapes).
class TextArtTool : public ActionDrawText
{
    Q_OBJECT

public:
    static QString key();

    TextArtTool();

    QString getActionName() const override { return key(); }
    QString getDescription() const override;
    // "TextArt".
    QString getElementTypeKey() const override;
};
