/*
 * Reads a help page from Markdown into a QTextDocument and then sets its looks by code.
 * TypesetHelpPage first goes through the blocks, giving them their spacing and marking links and
 * code, and then through the tables. The colours are mixed from the palette that it is given, so
 * the shades suit light and dark schemes alike. Reading comes first, since it replaces the whole
 * content along with its formats.
 */
#include "platform/qt/help_page.h"

#include "platform/qt/native.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <cmath>

// Qt applies no style sheet to Markdown, so the formats are set after reading it.

namespace varlow {

namespace {

constexpr int PageMargin = 22;
constexpr int ParagraphGap = 10;
constexpr int ListItemGap = 5;
constexpr int HeadingGap = 20;
constexpr int ListIndent = 26;
constexpr int CellPadding = 5;
// Applies to tables of two columns; the second gets the remaining 66 percent.
constexpr int TermColumnPercent = 34;
constexpr int LineHeightPercent = 118;

// The page's background, moved this far towards the colour of its text.
QColor Tint(const QPalette& colours, float share)
{
    const QColor paper = colours.color(QPalette::Base);
    const QColor ink = colours.color(QPalette::Text);
    return QColor::fromRgbF(std::lerp(paper.redF(), ink.redF(), share), std::lerp(paper.greenF(), ink.greenF(), share),
                            std::lerp(paper.blueF(), ink.blueF(), share));
}

QColor Shade(const QPalette& colours)
{
    return Tint(colours, 0.06F);
}

bool IsCode(const QTextBlockFormat& format)
{
    // Asks whether the property is there, not what it says, so code without a named language
    // counts too.
    return format.hasProperty(QTextFormat::BlockCodeLanguage);
}

void SpaceBlock(const QTextBlock& block, const QPalette& colours)
{
    QTextCursor cursor(block);
    // Blocks in table cells get their room from the cell padding that RuleTable sets.
    if (cursor.currentTable())
        return;

    QTextBlockFormat format = block.blockFormat();
    format.setLineHeight(LineHeightPercent, QTextBlockFormat::ProportionalHeight);
    format.setTopMargin(block.textList() ? ListItemGap : ParagraphGap);
    format.setBottomMargin(block.textList() ? ListItemGap : ParagraphGap);
    // Overrides the gap set above. A heading that opens the page needs none, since the page margin
    // is already there.
    if (format.headingLevel() > 0)
        format.setTopMargin(block.previous().isValid() ? HeadingGap : 0);
    if (IsCode(format)) {
        // Each line of a code block is a block of its own.
        format.setLineHeight(0, QTextBlockFormat::SingleHeight);
        format.setTopMargin(0);
        // Only the last line has a gap below: three lines get 0, 0 and 20, so their shading joins
        // into one area. After the final block of the page, next() is invalid and has no code
        // format, which gives the gap as well.
        format.setBottomMargin(IsCode(block.next().blockFormat()) ? 0 : HeadingGap);
        format.setBackground(Shade(colours));
    }
    cursor.setBlockFormat(format);
}

void ColourWords(const QTextBlock& block, const QPalette& colours)
{
    for (const QTextLayout::FormatRange& range : block.textFormats()) {
        // Stays empty for ordinary text, and merging an empty format changes nothing.
        QTextCharFormat format;
        if (range.format.isAnchor()) {
            format.setForeground(colours.link());
        } else if (range.format.fontFixedPitch() || IsCode(block.blockFormat())) {
            format.setFontFamilies({FixedPitchFont().family()});
            format.setFontPointSize(block.document()->defaultFont().pointSizeF());
            format.setBackground(Shade(colours));
        }
        QTextCursor words(block);
        // Ranges count from the start of the block, the cursor from that of the document: in a
        // block at 120, a range at 5 of length 4 covers 125 to 129.
        words.setPosition(block.position() + range.start);
        words.setPosition(block.position() + range.start + range.length, QTextCursor::KeepAnchor);
        // Merging touches only the properties set here, so bold or italic words stay so.
        words.mergeCharFormat(format);
    }
}

void RuleTable(QTextTable& table, const QPalette& colours)
{
    QTextTableFormat format = table.format();
    format.setBorder(0);
    format.setCellSpacing(0);
    format.setCellPadding(CellPadding);
    format.setTopMargin(ListItemGap);
    format.setBottomMargin(ParagraphGap);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    if (table.columns() == 2) {
        // So that the tables of a page line up.
        format.setColumnWidthConstraints({QTextLength(QTextLength::PercentageLength, TermColumnPercent),
                                          QTextLength(QTextLength::PercentageLength, 100 - TermColumnPercent)});
    }
    table.setFormat(format);

    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            // Wider than the padding of the other sides, 15 against 5, to keep the columns apart
            // without vertical lines.
            cellFormat.setRightPadding(3 * CellPadding);
            // The table has no border of its own, so these lines under the cells are what
            // separates the rows.
            cellFormat.setBottomBorder(1);
            cellFormat.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cellFormat.setBottomBorderBrush(Tint(colours, 0.15F));
            // The first row is the heading of the table.
            if (row == 0)
                cellFormat.setBackground(Shade(colours));
            cell.setFormat(cellFormat);
        }
    }
}

} // namespace

void TypesetHelpPage(QTextDocument& page, const QString& markdown, const QPalette& colours)
{
    page.setMarkdown(markdown, {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
    page.setDocumentMargin(PageMargin);
    page.setIndentWidth(ListIndent);

    // One edit, so that the page is laid out once.
    QTextCursor edit(&page);
    edit.beginEditBlock();
    // Blocks inside tables come by here too: SpaceBlock leaves them alone, but ColourWords marks
    // their links and code.
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        SpaceBlock(block, colours);
        ColourWords(block, colours);
    }
    // Lists only the frames directly on the page, not those nested in others.
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            RuleTable(*table, colours);
    }
    edit.endEditBlock();
}

} // namespace varlow
