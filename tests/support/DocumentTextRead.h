#pragma once

#include "format/ReadContext.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponent.h"

#include <QString>

// Reads a whole document text through the reader's own parser set-up with
// the context given; null when the read fails, and *reason then says why.
PresentationModelPtr readDocumentText(ReadContext &context, const QString &xml, QString *reason);

// The elements of the first page of the document text; none when the read
// fails or gives no page.
XComponentList readFirstPageElements(ReadContext &context, const QString &xml, QString *reason);
