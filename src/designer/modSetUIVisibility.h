#pragma once

#include <QList>
#include <QString>

class EditionFeatures;

// Which of the designer frame's menu entries, tool-bar buttons and check boxes the running product
// shows: each control (by its name or key) with whether it is visible. The frame applies the list
// once when it loads; a name it lacks is passed over.
namespace modSetUIVisibility {

struct Visibility {
    QString name;
    bool visible = true;
};
QList<Visibility> getUIVisibility(const EditionFeatures& features);

} // namespace modSetUIVisibility
