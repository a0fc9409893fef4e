#pragma once

#include <QString>

// Small functions about materials, temperatures and files that several parts share.
// Material names are compared exactly and case-sensitively ("PLA", "ABS", "FLEXIBLE" ...).
namespace Generals {

// The name shown for a profile that matches no profile-list entry; a profile whose name
// is empty or this text counts as having no name.
extern const QString unknownProfileName;

// One entry of a profile list (profile_list.xml).
struct ProfileList {
  QString name;           // the profile's name, compared exactly wherever a profile is looked up
  QString description;    // free text shown in the list dialog
  QString fileLocation;   // key-file name, relative to the folder of its list
  bool isCustom = false;  // false for an entry of the standard list, true for the custom list
  QString visible;        // "N" hides a standard entry; always empty for a custom entry
};

// The material part of profile file names: "FLEX" for "FLEXIBLE", every other text as is.
QString getMaterialShortName(const QString& material);

// How much a material's settings count when cartridges share settings: PVA+ 100, PVA 80,
// PLA 70, WOOD 50, ABS 40, PETG 40, HIPS 30, FLEXIBLE 20, anything else 0.
int getWeightForMaterial(const QString& material);

// Whether two materials can be printed together: 9 refused, 1 difficult, 0 allowed.
// Symmetric; a material outside PLA, ABS, FLEXIBLE, PVA and PVA+ is allowed with any.
int checkMaterialCombination(const QString& first, const QString& second);

double convertTemperatureUnitCtoF(double celsius);
double convertTemperatureUnitFtoC(double fahrenheit);

// Creates the folder with its missing parents when it does not exist; a failure is
// left to the folder's first user to notice.
void checkPath(const QString& folder);

// Copies the file `source` byte for byte over `target`. A source that cannot be read or
// a failed write leaves `target` as it was, prints "File copying error!!" and returns
// false.
bool fileCopyFuction(const QString& source, const QString& target);

}  // namespace Generals
