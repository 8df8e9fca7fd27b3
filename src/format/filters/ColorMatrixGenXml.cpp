#include "format/filters/ColorMatrixGenXml.h"

#include "filter/ColorMatrixGen.h"
#include "filter/ColorMatrixParam.h"
#include "filter/FilterNumberText.h"
#include "format/ReadContext.h"
#include "format/ValueTokens.h"
#include "format/XmlSerializer.h"
#include "format/filters/PrimitiveAttributes.h"
#include "util/NumberParser.h"

namespace {

constexpr int ROWS = 4;
constexpr int COLUMNS = 5;
// The offsets of a file are 0..1, kept in 0..255.
constexpr float OFFSET_UNIT = 255.0f;

QString typeName(ColorMatrixParam::Type type)
{
    switch (type) {
    case ColorMatrixParam::Type::Saturate:
        return QStringLiteral("saturate");
    case ColorMatrixParam::Type::HueRotate:
        return QStringLiteral("hueRotate");
    case ColorMatrixParam::Type::LuminanceToAlpha:
        return QStringLiteral("luminanceToAlpha");
    case ColorMatrixParam::Type::Matrix:
        break;
    }
    return QStringLiteral("matrix");
}

// The 20 entries row by row, the offsets as the file has them.
QList<float> fileValues(const ColorMatrixParam::Matrix &matrix)
{
    QList<float> values;
    values.reserve(ROWS * COLUMNS);
    for (const auto &row : matrix) {
        for (int column = 0; column < COLUMNS; ++column)
            values.append(column == COLUMNS - 1 ? row[column] / OFFSET_UNIT : row[column]);
    }
    return values;
}

// The matrix of a "values" text: the identity for none or an empty text;
// else its first 20 numbers (split at blanks, commas, tabs, line ends and
// ">"), nullopt when one does not parse or there are fewer.
std::optional<QList<QList<float>>> matrixOf(const QString &text)
{
    QList<QList<float>> rows(ROWS);
    if (NumberParser::trim(text).isEmpty()) {
        const ColorMatrixParam::Matrix identity = ColorMatrixParam::identityMatrix();
        for (int row = 0; row < ROWS; ++row)
            rows[row] = QList<float>(identity[row].begin(), identity[row].end());
        return rows;
    }
    const QList<QStringView> pieces = ValueTokens::split(text, u" \t\r\n,>");
    if (pieces.size() < ROWS * COLUMNS)
        return std::nullopt;
    for (int i = 0; i < ROWS * COLUMNS; ++i) {
        const std::optional<float> value = NumberParser::parseFiniteFloat(pieces.at(i));
        if (!value)
            return std::nullopt;
        rows[i / COLUMNS].append(i % COLUMNS == COLUMNS - 1 ? *value * OFFSET_UNIT : *value);
    }
    return rows;
}

} // namespace

ColorMatrixGenXml::ColorMatrixGenXml() : FilterGeneratorXml(std::make_shared<ColorMatrixGen>())
{
}

// "in" (when set), "type" and "values" (the 20 entries of a matrix, the
// value of saturate and hueRotate, none for luminanceToAlpha), "result",
// "desc".
void ColorMatrixGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *matrix = dynamic_cast<const ColorMatrixParam *>(&primitive);
    if (!matrix) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, false);
    out.attribute(QStringLiteral("type"), typeName(matrix->getType()));
    switch (matrix->getType()) {
    case ColorMatrixParam::Type::Matrix:
        out.attribute(QStringLiteral("values"), FilterNumberText::floatList(fileValues(matrix->getMatrix())));
        break;
    case ColorMatrixParam::Type::Saturate:
    case ColorMatrixParam::Type::HueRotate:
        out.numberAttribute(QStringLiteral("values"), matrix->getValue());
        break;
    case ColorMatrixParam::Type::LuminanceToAlpha:
        break;
    }
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.endTag();
}

// By "type": "luminanceToAlpha"; "saturate" and "hueRotate" with the number
// of "values" (missing or empty: 1 and 0); "matrix", and a missing or unknown type,
// with the 20 numbers of "values" (missing or empty: the identity). A value
// that cannot be read gives no primitive.
FilterParamPtr ColorMatrixGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    const QString type = attributes.value(QStringLiteral("type"));
    const QString values = attributes.value(QStringLiteral("values"));
    std::shared_ptr<ColorMatrixParam> matrix;
    if (type == u"luminanceToAlpha") {
        matrix = ColorMatrixParam::luminanceToAlpha();
    } else if (type == u"saturate" || type == u"hueRotate") {
        const bool saturate = type == u"saturate";
        std::optional<float> value = saturate ? 1.0f : 0.0f;
        if (!NumberParser::trim(values).isEmpty())
            value = NumberParser::parseFiniteFloat(values);
        if (value)
            matrix = saturate ? ColorMatrixParam::saturate(*value) : ColorMatrixParam::hueRotate(*value);
    } else if (const std::optional<QList<QList<float>>> rows = matrixOf(values)) {
        matrix = ColorMatrixParam::matrix(*rows);
    }
    skipContent(readerMap, parser);
    if (!matrix) {
        readerMap.warn(QStringLiteral("The \"values\" \"%1\" of a colour matrix cannot be read").arg(values));
        return nullptr;
    }
    readCommonAttributes(attributes.list(), *matrix, false);
    return matrix;
}
