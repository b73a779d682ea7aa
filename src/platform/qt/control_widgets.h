// The widgets of those controls that need more than Qt's own offer.
#pragma once

#include "platform/controls.h"

#include <QAbstractListModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSlider>

namespace varlow {

// On a double click, Clicked runs for the first press and DoubleClicked for the second.
class StaticWidget : public QLabel {
public:
    std::function<void()> Clicked;
    std::function<void()> DoubleClicked;

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class EditWidget : public QLineEdit {
public:
    // Text without a leading number gives 0, and a number too large for an int gives the nearest
    // one: 99999999999 becomes 2147483647.
    int Number() const;
    bool IsInRange() const;

    // Without a range, any text passes. The tolerated value passes even outside min and max.
    std::optional<TRangeValidator> Range;
    std::function<void()> FocusLost;

private:
    void focusOutEvent(QFocusEvent* event) override;
};

class RadioWidget : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // Tab then skips the others of its group. Qt sees to that only once the group has had the focus.
    void BecomeTabStopOfGroup();

private:
    void keyPressEvent(QKeyEvent* event) override;
};

class ListWidget : public QListView {
public:
    ListWidget();

    // Keeps `lineAt` and calls it whenever a line is measured or painted, so what it refers to
    // must live as long.
    void SetLines(int count, std::function<std::string(int)> lineAt);
    void Select(int index);

    // Column starts, in digit widths from the left; a column without a stop follows one digit
    // after the text before it.
    std::vector<int> TabStops;
    std::function<void()> SelectionChanged;

private:
    class Lines : public QAbstractListModel {
    public:
        void Replace(int count, std::function<std::string(int)> lineAt);
        int rowCount(const QModelIndex& parent) const override;
        QVariant data(const QModelIndex& index, int role) const override;

    private:
        int Count = 0;
        std::function<std::string(int)> LineAt;
    };

    // Hands the layout the minimum that ApplySize has set.
    QSize sizeHint() const override { return minimumSize(); }
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

    Lines* Model = new Lines;
    // True while SetLines or Select runs, which keeps SelectionChanged silent.
    bool SelectingByProgram = false;
};

class SliderWidget : public QSlider {
public:
    SliderWidget();

    // With minimum 0 and a tick interval of 10, 14 becomes 10 and 15 becomes 20. The interval must
    // not be 0.
    bool SnapToTicks = false;
};

} // namespace varlow
