// The help viewer's window: the contents or the results of a search on the left, one section on the right.
#pragma once

#include "platform/help_file.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;
class QSplitter;
class QTextBrowser;
class QTreeWidget;

namespace varlow {

// It has no parent, so no dialog blocks it.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(HelpFile file);

    const HelpFile& Contents() const { return File; }

    // Both bring the window to the front.
    void OpenSection(int section);
    void OpenSearch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Visit {
        int section = 0;
        int scrolledTo = 0;
    };

    void LayOut();
    void Connect();
    void ResizeTo(QSize size);
    static QMargins ExpectedFrame();
    void PlaceFor(QWidget& owner);
    void KeepWithinWorkArea();
    void BringToFront();

    void FillList();
    void ListContents();
    void ListMatches(const QString& query);
    void MarkShownSection();

    void GoTo(int section);
    void GoBack();
    void ShowLastVisit();

    HelpFile File;
    std::vector<Visit> History; // the last one is on the screen
    QLineEdit* Query;
    QPushButton* Back;
    QTreeWidget* List;
    QTextBrowser* Page;
    QSplitter* Splitter;
    // From the moment that the window opens for what it explains until its frame is known.
    struct Fitting {
        QRect workArea; // of the screen of what it explains
        QSize size;     // without the frame, before it was made smaller to fit
    };
    std::optional<Fitting> Pending;
};

} // namespace varlow
