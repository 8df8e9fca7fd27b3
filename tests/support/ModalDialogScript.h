#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace testsupport {

// Acts on a modal dialog once it shows, as a user would: polls the active
// modal widget and hands it to `act` while visible, until `act` answers true
// (it took the dialog). Gives up after five seconds, closing whatever modal
// is up and failing the test with "the <what> did not show".
void whenModalShows(const QString &what, std::function<bool(QWidget &modal)> act);

} // namespace testsupport
