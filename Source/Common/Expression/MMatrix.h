#pragma once

// MMatrix: a rectangular array of expression entries, the payload of a matrix
// node (kind 18). With the determinant flag set the node stands for the
// determinant of the matrix. Entries are stored row by row and owned; a matrix
// is either 0 x 0 (empty, invalid) or has at least one row and one column.
//
// entry, setEntry and the shape operations (setRow4, withoutRow, withoutColumn)
// count rows and columns from 1; cell and setCell count them from 0.

#include <memory>
#include <string>
#include <vector>

#include "Common/Expression/MNodePayload.h"

class MExpression;
class QFont;

class MMatrix : public MNodePayloadOf<MMatrix>
{
    PLETHIC_REGISTERED_CLASS(MMatrix)

public:
    MMatrix();
    // A rows x columns matrix of zero entries; a size below 1 gives the empty matrix.
    MMatrix(int rows, int columns);
    // A matrix text: the rows, each a square-bracket list of entries separated
    // by commas, inside one pair of square brackets, as [[1, 2], [x, 4]]. Text
    // of another form, rows of different lengths or an empty entry give the
    // empty matrix. Entries that do not read are kept as invalid expressions.
    explicit MMatrix(const char* text);
    MMatrix(const MMatrix& other);
    MMatrix(MMatrix&& other) noexcept;
    MMatrix& operator=(const MMatrix& other);
    MMatrix& operator=(MMatrix&& other) noexcept;
    ~MMatrix() override;

    // The entries, row by row.
    QList<const MPrintable*> children() const override;

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // Entries counted from 1, as callers number rows and columns; null outside the matrix.
    MExpression* entry(int row, int column) const { return cell(row - 1, column - 1); }
    void setEntry(int row, int column, const MExpression& value) { setCell(row - 1, column - 1, value); }
    // The same counted from 0, for loops over the storage.
    MExpression* cell(int row, int column) const;
    void setCell(int row, int column, const MExpression& value);
    // Empties the matrix to rows x columns zero entries; a size below 1 gives 0 x 0.
    void resize(int rows, int columns);
    // Copies into the entries of the row (from 1); false when the row does not
    // exist or the matrix has fewer columns than values given.
    bool setRow4(int row, const MExpression& a, const MExpression& b, const MExpression& c,
                 const MExpression& d);
    bool setRow3(int row, const MExpression& a, const MExpression& b, const MExpression& c);

    bool isValid() const;
    // Valid, and every entry a well-formed expression.
    bool allEntriesValid() const;
    // Same size, flag and entries (entries compared as trees).
    bool equals(const MMatrix& other) const;

    int nodeKind() const override;

    bool sameSize(const MMatrix& other) const;

    // Arithmetic that builds unsimplified trees; callers simplify the entries.
    // sum: entrywise; false on a size mismatch. product: false unless
    // canMultiply (columns of a equal rows of b, both valid).
    static bool sum(const MMatrix& a, const MMatrix& b, MMatrix& out);
    static bool canMultiply(const MMatrix& a, const MMatrix& b);
    static bool product(const MMatrix& a, const MMatrix& b, MMatrix& out);
    static MMatrix scalarMultiple(const MExpression& scalar, const MMatrix& m);
    // A copy whose every entry is multiplied by the factor, and the same in place.
    MMatrix timesExpression(const MExpression& factor) const;
    void timesExpressionInPlace(const MExpression& factor);
    void applyOperation(int code);
    void setDisplayStyle(int code);

    // Shape.
    MMatrix transposed() const;
    // A copy without the row or column (from 1); a plain copy when out of range.
    MMatrix withoutRow(int row) const;
    MMatrix withoutColumn(int column) const;
    // right: every column one place right, the last to the front; else one
    // place left, the first to the end.
    void rotateColumns(bool right);
    // The determinant of a square valid matrix as an unsimplified expression:
    // expanded directly up to 3 x 3, beyond that along the column (from 1;
    // column 1 when out of range). False for other matrices and above
    // maxDeterminantSize, where the expansion would grow beyond use.
    bool determinant(MExpression& result, int column) const;
    static constexpr int maxDeterminantSize = 8;
    // Gaussian elimination, every changed entry treated with the operation
    // code variant (the topics pass opFactor). rowReduced: a copy in
    // row-echelon form: column by column, the first row at or below the pivot
    // row whose entry is not 0 is exchanged into the pivot row and the rows
    // below are cleared in that column; a column without such a row is passed
    // over. reducedRowEchelon: that form, then from the bottom row up each row
    // divided by its leading entry and the leading entry's column cleared in
    // the rows above. Entries with letters count as not 0. An invalid matrix
    // gives a plain copy.
    MMatrix rowReduced(int variant) const;
    MMatrix reducedRowEchelon(int variant) const;
    // The inverse of a square matrix, from [A | I] in reduced row-echelon
    // form: true, with the right block in result, when the left block has
    // become the identity; false, result unchanged, otherwise.
    bool inverse(MMatrix& result) const;
    // Random copies for wrong answers. perturbed: every numeric leaf moved,
    // with percent chance each, by a random integer in [-range, range] (a
    // decimal by tenths), negative results made positive with keepNonNegative.
    // withRandomLeaves: every term leaf (of a power only the base, nothing
    // inside roots) negated with percent chance each.
    MMatrix perturbed(int range, int percent, bool keepNonNegative) const;
    MMatrix withRandomLeaves(int percent) const;
    // Three question-signature values: rows, columns and the flag, with each
    // entry's hash added to one of them by (row + column) mod 3; zeros when invalid.
    void signatureInts(int& a, int& b, int& c) const;

    // render: entries in centred columns, the grid centred on the
    // fraction-bar height, between square brackets or determinant bars.
    // largestValue: the largest number over the entries; false when invalid
    // or an entry has none.
    // plainText: "det([" or "[", the rows joined by ", ", each "[" + its
    // entries in source syntax joined by ", " + "]", then "])" or "]";
    // "Empty Matrix" in place of the rows when invalid.
    // description: the same with the entries in their display form.
    // mathText: as the matrix is drawn, a bmatrix (in brackets) or a vmatrix
    // (determinant bars) in LaTeX, [[a, b], [c, d]] or |(a, b), (c, d)| in
    // AsciiMath. Only a valid matrix whose entries can all be written can be
    // written.
    PLETHIC_NODE_PAYLOAD_MEMBERS
    void hash(int* out) const { *out = hash(); }

    // Set to 1 when the matrix stands for its determinant.
    qint32 determinantFlag = 0;

private:
    void readText(const std::string& text);
    CString writeText(bool source) const;
    MMatrix withoutRowAndColumn(int row, int column) const;
    MExpression expandedDeterminant(int column) const;

    qint32 m_rows = 0;
    qint32 m_columns = 0;
    std::vector<std::unique_ptr<MExpression>> m_entries;
};
