#pragma once

#include "model/FPoint3.h"
#include "model/Volume.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Files and models shared by the tests of the mesh readers, writers and the scene.
namespace modeltest {

// A file under tests/data/model.
QString fixture(const char* name);
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& data);

// Edges of the model without a face across them.
int openEdges(const Volume& volume);

// A zip archive holding the entries (name, contents) in order, deflated or stored.
bool writeZip(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries, bool deflate = true);
// A zip archive of one entry that unpacks to head followed by fillerBytes spaces, written
// piece by piece so that large entries need little memory.
bool writeZipOfSpaces(const QString& path, const QByteArray& head, qint64 fillerBytes);

// A closed axis-aligned box with outward faces, welded, with world positions and one part
// record.
Volume boxModel(const FPoint3& low, const FPoint3& high);

// A plain AMF text of one object: a tetrahedron with corners (0,0,0), (5,0,0), (0,5,0),
// (0,0,5) in one volume whose first attribute is materialid="1".
QByteArray tetrahedronAmf();

}  // namespace modeltest
