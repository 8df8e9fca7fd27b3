#pragma once

#include "util/GeneralPath.h"

#include <QStringView>

// One more outline of a compound outline and how it joins the outline built
// so far: appended as a further sub-path (APPEND), or combined as areas.
class SubOutline
{
public:
    static constexpr int APPEND = 0;
    static constexpr int AREA_ADD = 1;
    static constexpr int AREA_SUBTRACT = 2;
    static constexpr int AREA_INTERSECT = 3;
    static constexpr int AREA_XOR = 4;

    SubOutline(int operatorCode, const GeneralPath &outline) : m_operator(operatorCode), m_outline(outline) {}

    int getOperator() const { return m_operator; }
    const GeneralPath &getOutline() const { return m_outline; }

    // The code of an "operator" text, by its ending: "areaIntersect" 3,
    // "areaAdd" 1, "areaSubtract" 2, "areaXor" 4; anything else APPEND.
    static int operatorCode(QStringView text);

private:
    int m_operator;
    GeneralPath m_outline;
};
