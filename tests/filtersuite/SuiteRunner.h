#pragma once

#include "SuiteCase.h"
#include "SuiteComparison.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// What running one case gave.
struct RowOutcome
{
    enum class Status { Passed, Failed, NotRun };
    Status status = Status::NotRun;
    // Why it failed or was not run; the comparisons' figures when it passed.
    QString detail;

    bool passed() const { return status == Status::Passed; }
};

// Runs a case: reads it with the document reader, paints its first page at
// 1:1 onto a white 200 x 200 image and compares that with the reduced
// reference and with rsvg-convert's rendering.
class SuiteRunner
{
public:
    static constexpr int side = 200;
    // The suite's frame, left out of both comparisons.
    static constexpr int frameWidth = 3;

    struct Rendering
    {
        QImage image;
        // The filter regions on the page of the filtered elements.
        QList<QRectF> regions;
        // Set when the case uses a primitive kind without generator (a
        // family not built): the case is not run.
        QString notRun;
    };

    static Rendering ourRendering(const SuiteCase &suiteCase);
    // rsvg-convert's rendering at 200 x 200 on white; null with error set
    // when it cannot be made.
    static QImage rsvgRendering(const SuiteCase &suiteCase, QString *error);

    // Runs the comparisons asked for. A case marked "(UB)" is compared with
    // rsvg-convert only.
    static RowOutcome run(const SuiteCase &suiteCase, bool reference, bool rsvg, const SuiteBounds &bounds);
};
