#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;

// "Render XML": the modal dialog that transforms an XML file with an XSL
// style sheet into an output file. Its rows are the XML source file, the
// style sheet, the result type ("SVG", "ZDQ", "Others") and the optional
// output file; "Browse" chooses a file for a row. "   Ok   " checks the
// rows, asks before an existing output is replaced and runs the transform
// (XslTransformer); on success the dialog closes and the output is its
// result. A bad row or a failed transform is told and the dialog stays.
// Messages and file dialogs go through the prompt service.
class XSLTDialog : public QDialog
{
    Q_OBJECT

public:
    enum class Row { Xml, Xsl, Output };

    explicit XSLTDialog(QWidget *owner);

    // The output written by the last successful transform; null when the
    // dialog was cancelled or closed.
    const QString &getResultFile() const { return m_resultFile; }

    // "Browse" of the row: a file dialog "Choose file..." in "samples/xml-xslt"
    // of the application's home when it exists, filtered by the row's
    // extension ("xml", "xsl", and "svg" or "zdq" by the result type for the
    // output row; none for "Others"). The chosen file goes into the row.
    void chooseFile(Row row);
    // "   Ok   ".
    void transform();

    QLineEdit *getXmlField() const { return m_xmlField; }
    QLineEdit *getXslField() const { return m_xslField; }
    QLineEdit *getOutputField() const { return m_outputField; }
    QComboBox *getTypeCombo() const { return m_typeCombo; }

private:
    void tell(const QString &text);
    // The extension and description of the row's filter; a null extension
    // for none.
    QString rowExtension(Row row) const;
    QString outputFor(const QString &xmlFile, const QString &typed) const;

    QLineEdit *m_xmlField = nullptr;
    QLineEdit *m_xslField = nullptr;
    QLineEdit *m_outputField = nullptr;
    QComboBox *m_typeCombo = nullptr;
    QString m_resultFile;
};
