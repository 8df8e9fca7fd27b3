#pragma once

#include <QDialog>

#include <memory>

class PresentationModel;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class XText;

// The modal dialog on a presentation's metadata: its title, one author with
// his title and organisation, and the abstract. "  Ok " can also put a title
// page made of them in front of the presentation.
class MetaDataDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int OK = 1;
    static constexpr int CANCEL = -1;
    // Below this page width the title page's text is scaled down.
    static constexpr int TITLE_PAGE_WIDTH = 648;

    MetaDataDialog(PresentationModel &presentation, QWidget *owner);

    int getResult() const { return m_result; }

    // The notation markup of the title page for these texts.
    static QString titlePageMarkup(const QString &title, const QString &authorName, const QString &authorTitle,
                                   const QString &organization, const QString &abstractText);

public slots:
    void reject() override;

private:
    // "  Ok ": nothing without an author name; else stores the fields.
    void apply();
    void createTitlePage();
    std::shared_ptr<XText> createTitleText() const;

    PresentationModel &m_presentation;
    int m_result = CANCEL;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_author = nullptr;
    QLineEdit *m_authorTitle = nullptr;
    QLineEdit *m_organization = nullptr;
    QPlainTextEdit *m_abstract = nullptr;
    QCheckBox *m_titlePage = nullptr;
};
