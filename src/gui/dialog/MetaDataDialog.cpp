/*
 * Edits a presentation's title, first author and abstract, and can build a title page from them.
 * The constructor copies the metadata into the fields; nothing is written back until apply, which
 * stores them and then, if asked, calls createTitlePage. That order matters, because
 * createTitleText takes its texts from the stored metadata, not from the fields. The dialog keeps
 * a reference to the presentation, which must outlive it.
 */
#include "gui/dialog/MetaDataDialog.h"

#include "gui/DialogPlacement.h"
#include "page/PresentationMetaData.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "util/FontResolver.h"
#include "util/TextFont.h"
#include "xcomponent/XText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *lineField(const QString &name, const QString &text, QWidget *parent)
{
    auto *field = new QLineEdit(text, parent);
    field->setObjectName(name);
    field->setMinimumWidth(300);
    return field;
}

} // namespace

MetaDataDialog::MetaDataDialog(PresentationModel &presentation, QWidget *owner)
    : QDialog(owner)
    , m_presentation(presentation)
{
    setModal(true);
    setWindowTitle(QStringLiteral("Document Info"));
    setFont(QFont(FontResolver::resolveFamily(QStringLiteral("MS Sans Serif"))));

    const PresentationMetaData &meta = *presentation.getMetaData();
    // Without a stored author this default-made one supplies the three author fields.
    PresentationMetaData::Author first;
    if (!meta.getAuthors().isEmpty())
        first = meta.getAuthors().first();

    m_title = lineField(QStringLiteral("title"), meta.getTitle(), this);
    m_author = lineField(QStringLiteral("author"), first.name, this);
    m_authorTitle = lineField(QStringLiteral("authorTitle"), first.title, this);
    m_organization = lineField(QStringLiteral("organization"), first.organization, this);
    m_abstract = new QPlainTextEdit(meta.getAbstractText(), this);
    m_abstract->setObjectName(QStringLiteral("abstract"));
    m_abstract->setMinimumHeight(100);
    m_titlePage = new QCheckBox(QStringLiteral("create a title page"), this);
    m_titlePage->setObjectName(QStringLiteral("titlePage"));

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Document Title"), m_title);
    form->addRow(QStringLiteral("Author"), m_author);
    form->addRow(QStringLiteral("Author Title"), m_authorTitle);
    form->addRow(QStringLiteral("Organization"), m_organization);
    form->addRow(QStringLiteral("Document Abstract"), m_abstract);
    form->addRow(QString(), m_titlePage);

    auto *ok = new QPushButton(QStringLiteral("  Ok "), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &MetaDataDialog::apply);
    connect(cancel, &QPushButton::clicked, this, &MetaDataDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    DialogPlacement::packAndCentre(this);
}

void MetaDataDialog::reject()
{
    // Cancel, Escape and closing the window come here. getResult then gives -1, while exec()
    // returns QDialog's own 0.
    m_result = CANCEL;
    QDialog::reject();
}

void MetaDataDialog::apply()
{
    // Without an author name the press has no effect: the dialog stays open and nothing is stored.
    if (m_author->text().isEmpty())
        return;
    PresentationMetaData &meta = *m_presentation.getMetaData();
    // The author list becomes this single entry, which createTitleText can then take with first().
    meta.setAuthors({{m_author->text(), m_authorTitle->text(), m_organization->text()}});
    meta.setTitle(m_title->text());
    meta.setAbstractText(m_abstract->toPlainText());
    if (m_titlePage->isChecked())
        createTitlePage();
    m_result = OK;
    accept();
}

QString MetaDataDialog::titlePageMarkup(const QString &title, const QString &authorName,
                                        const QString &authorTitle, const QString &organization,
                                        const QString &abstractText)
{
    QString markup = QStringLiteral("{$size=36;bold$") + title + QStringLiteral("}\n\n");
    // With author A and author title D the author line becomes {$bold$A, {$italic$D}}: the inner
    // brace closes the italic part, the outer one, added below with or without a title, the bold
    // part.
    markup += QStringLiteral("{$bold$") + authorName;
    if (!authorTitle.isEmpty())
        markup += QStringLiteral(", {$italic$") + authorTitle + u'}';
    markup += QStringLiteral("}\n{$dy=12$}") + organization + QStringLiteral("\n\n");
    // An empty abstract leaves out the whole block, heading included.
    if (!abstractText.isEmpty())
        markup += QStringLiteral("\\left{$size=14${$italic$Abstract.} ") + abstractText + u'}';
    return markup;
}

std::shared_ptr<XText> MetaDataDialog::createTitleText() const
{
    const PresentationMetaData &meta = *m_presentation.getMetaData();
    // first() needs a non-empty list; apply guarantees it by storing the author before.
    const PresentationMetaData::Author &author = meta.getAuthors().first();
    auto text = std::make_shared<XText>();
    text->setSyntax(true);
    text->setFont(false, TextFont(QStringLiteral("Times New Roman"), false, false, 18));
    text->setLineSpacing(1.25f);
    text->setText(titlePageMarkup(meta.getTitle(), author.name, author.title, author.organization,
                                  meta.getAbstractText()));
    // Laid out here so that createTitlePage measures up-to-date bounds.
    text->updateLayout();
    return text;
}

void MetaDataDialog::createTitlePage()
{
    const std::shared_ptr<XText> text = createTitleText();
    const SlideModelPtr page = m_presentation.createPage();
    page->addElement(text);
    m_presentation.insertPage(page, 0);
    const QSize size = page->getDimension();
    // Narrow pages shrink the text, wider ones do not enlarge it: a width of 324 gives factor 0.5,
    // while 648 or more leaves it alone. The cast keeps the division from truncating to 0.
    if (size.width() < TITLE_PAGE_WIDTH) {
        const double factor = double(size.width()) / TITLE_PAGE_WIDTH;
        text->scale(factor, factor);
    }
    // The bounds are read after scaling, since that changes them. On a 720 x 540 page a text
    // centred at (100, 50) moves by (260, 220).
    const QRectF bounds = text->getBounds2D();
    text->translate(size.width() / 2.0 - bounds.center().x(), size.height() / 2.0 - bounds.center().y());
}
