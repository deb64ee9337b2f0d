// The address field of the publishing pages: a read-only field that shows the maker's
// page and opens it in the browser when clicked.
#pragma once

#include <QLineEdit>

#include <string>

namespace kel {

// The address of a page of the maker's site (the path begins with "/").
std::string MakerPageAddress(const char* path);

class LinkLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit LinkLineEdit(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace kel
