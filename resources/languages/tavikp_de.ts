<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tavikPClass</name>
    <message>
        <source>Load Model</source>
        <translation>Modell laden</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-Code speichern</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>Start- / End-G-Code</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Meine Drucker</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>Netzwerkdrucker hinzufügen</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Drucker über IP-Adresse suchen</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>G-Code laden</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>USB-Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Web-Überwachung</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>Wandstärke / Überhang</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Druckrichtung optimieren</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>Online-FAQ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>Normalansicht</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Stützen bearbeiten</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>Schichtansicht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Modell speichern</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>Duplikatdruck</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>Kartuscheninformationen</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>Eigene Profile</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Profil zurücksetzen</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3D-Modell öffnen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isometrisch</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>Wege zeigen</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>Größe des Stützenpinsels</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Pinsel-&lt;br/&gt;größe&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>Ab gewählten Schichten die Kartusche wechseln oder pausieren</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Layer&lt;br/&gt;Color&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Lagen-&lt;br/&gt;farbe&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Temperatureinheit</translation>
    </message>
</context>
<context>
    <name>tavikP</name>
    <message>
        <source>MainMsg_SaveGCode_Fail</source>
        <translation>Die G-Code-Datei konnte nicht geschrieben werden (%2):
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_Unchanged</source>
        <translation>Die bereits vorhandene Datei behält ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NotRestored</source>
        <translation>Der bisherige Inhalt dieser Datei konnte nicht wiederhergestellt werden (%2):
%1
Eine Kopie davon liegt unter:
%3</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NoSource</source>
        <translation>Es gibt keinen geslicten G-Code zum Speichern. Bitte slicen Sie die Modelle erneut und speichern Sie dann.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_Fail</source>
        <translation>Die G-Code-Datei %1 konnte nicht gelesen werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_NoMoves</source>
        <translation>Die Datei %1 enthält keine G-Code-Bewegungen, die angezeigt werden könnten. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>MainMsgR</source>
        <translation>Möchten Sie das Programm beenden?</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>Lagen-&lt;br/&gt;farbe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Schnell - geringere Qualität</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - normale Qualität</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Leise - normale Qualität</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Langsam - hohe Qualität</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>In den einfachen Modus wechseln? Jede Kartusche erhält die einfache Voreinstellung ihres Materials.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>In den erweiterten Modus wechseln? Ihre letzten erweiterten Profile werden geladen.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>Der Einstellungsmodus wurde gewechselt.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>Das Profil jeder Kartusche auf die ursprünglichen Werte zurücksetzen?</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>Die Profile wurden zurückgesetzt.</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>Dieses Profil kann für diese Kartusche nicht verwendet werden: Es ist keine Profildatei, oder sein Material ist bei diesem Druckermodell nicht wählbar.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>Das Profil wurde importiert.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>Das Profil wurde exportiert.</translation>
    </message>
    <message>
        <source>MainMsg_ResetFailed</source>
        <translation>Die Profile konnten nicht zurückgesetzt werden; sie sind unverändert.</translation>
    </message>
    <message>
        <source>MainMsg_ModelNotChanged</source>
        <translation>Die Profile des Druckermodells %1 konnten nicht geladen werden. Das Druckermodell %2 bleibt in Gebrauch.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>Das Druckermodell „%1“ ist unvollständig: Seine Maschineneinstellungsdatei fehlt. Bitte wählen Sie das Druckermodell erneut.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderNoPrinterList</source>
        <translation>Das Druckermodell „%1“ ist unvollständig: Seine Druckerliste (list.ini) fehlt oder ist leer. Bitte wählen Sie das Druckermodell erneut.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsDamaged</source>
        <translation>Die Einstellungsdatei war nicht lesbar und wurde als „%1“ aufbewahrt. Das Programm startet mit den Standardeinstellungen.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsNotWritable</source>
        <translation>Die Einstellungsdatei %1 kann nicht geschrieben werden; keine Auswahl im Programm könnte gespeichert werden. Bitte machen Sie diesen Pfad zu einer beschreibbaren Datei (oder entfernen Sie, was dort steht) und starten Sie das Programm erneut.</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>Duplikatdruck-Modus</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3D-Modell öffnen</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>3D-Modell speichern unter</translation>
    </message>
    <message>
        <source>MainMsg_LoadModel_Fail</source>
        <translation>„%1“ konnte nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>Das Modell ist größer als 500 mm. Es wird verkleinert, damit es in den Druckbereich passt.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>Das Modell ist kleiner als 5 mm. Wurde es in Zoll gezeichnet? Wählen Sie Ja, um es 25,4-fach zu vergrößern.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>Es gibt kein Modell zum Speichern.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>Ein Modell liegt außerhalb des Druckbereichs. Verschieben Sie es zuerst hinein.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>Das Modell wurde gespeichert.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>Das Modell konnte nicht gespeichert werden. Diese Datei konnte nicht geschrieben werden (%2):
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceOne</source>
        <translation>%1 ist bereits vorhanden.
Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceMany</source>
        <translation>Diese Dateien sind bereits vorhanden:
%1
Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>Laden Sie zuerst ein Modell.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>Bitte öffnen Sie vor dem Drucken eine Modelldatei.</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>Diese G-Code-Datei wurde nicht für den %1 erstellt. Bitte slicen Sie das Modell für diesen Drucker.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>Es ist kein Drucker gewählt. Bitte wählen Sie einen Drucker in der Druckerliste.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>Die Webseite des Druckers gibt es nur bei Netzwerkdruckern.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>Der Drucker %1 (%2) antwortet nicht. Bitte prüfen Sie, ob er eingeschaltet und mit dem Netzwerk verbunden ist.</translation>
    </message>
    <message>
        <source>MainMsg_addressUnusable</source>
        <translation>Die Adresse %2 des Druckers %1 kann nicht verwendet werden: Jeder Teil muss eine Zahl von 0 bis 255 ohne führende Nullen sein. Entfernen Sie den Drucker aus der Druckerliste und fügen Sie ihn mit seiner Adresse erneut hinzu.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>Der USB-Drucker wurde nicht gefunden. Bitte prüfen Sie, ob er angeschlossen und eingeschaltet ist.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>Der Drucker ist ein anderes Modell als das gewählte. Bitte wählen Sie vor dem Drucken sein Modell.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>Der Replikationsdruck braucht in beiden Kartuschen dasselbe Material.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>Diese G-Code-Datei braucht ein anderes Material als das %1 in der Kartusche des Druckers. Bitte wechseln Sie die Kartusche.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>Eine Kartusche, die der Druck braucht, wurde nicht erkannt. Bitte setzen Sie sie ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>Das Material einer Kartusche weicht vom Material der Druckeinstellungen ab. Bitte wechseln Sie die Kartusche oder die Einstellungen.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>Die Druckplatte ist leer und sauber.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>Der Drucker kann in seinem jetzigen Zustand keinen Auftrag annehmen. Bitte prüfen Sie den Drucker.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>Der Drucker ist nicht druckbereit. Bitte prüfen Sie den Drucker.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>Der Drucker antwortet nicht. Bitte prüfen Sie, ob er eingeschaltet und mit dem Netzwerk verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>Der Drucker braucht vor dem Drucken eine Bettnivellierung. Bitte nivellieren Sie das Bett am Drucker.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>Der Drucker braucht vor dem Drucken eine Düsenkalibrierung. Bitte kalibrieren Sie die Düsen am Drucker.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>Ein Druckauftrag wird gerade gesendet. Bitte warten Sie, bis er fertig ist.</translation>
    </message>
    <message>
        <source>MainMsg_checkingPrinter</source>
        <translation>Der Drucker wird geprüft...</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>Die G-Code-Datei wurde gespeichert.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>Bitte wählen Sie zuerst ein Modell aus.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>Einige Wände des Modells sind dünner, als die Düse drucken kann. Sie können im Druck fehlen oder schwach sein.</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>Das Modell hat Überhänge, die ohne Stützstruktur schlecht gedruckt werden können. Schalten Sie gegebenenfalls die Stützstruktur ein.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>Diese Warnung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>Der Raft-Pfad ist sehr kurz, daher haftet das Raft womöglich schlecht auf der Druckplatte. Verwenden Sie besser einen Rand oder einen größeren Raft-Abstand.</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>E-Mail-Benachrichtigungen und die Webcam sind für einen Druck aus einer gespeicherten G-Code-Datei nicht verfügbar.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>Möchten Sie die G-Code-Datei speichern?</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>h</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>m</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-Code speichern</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>G-Code öffnen</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 und %2 können nicht zusammen gedruckt werden. Bitte wählen Sie für eine der Kartuschen ein anderes Material.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>Der Druck von %1 zusammen mit %2 ist schwierig und kann fehlschlagen. Das Slicen wird fortgesetzt.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Unchanged</source>
        <translation>Vorhandene Dateien sind unverändert.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 benötigt OpenGL 2.1 oder neuer, dieser Computer bietet eine ältere Version. Die 3D-Ansicht funktioniert möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>Modell wird geladen..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>G-Code wird gespeichert..</translation>
    </message>
    <message>
        <source>Saving model..</source>
        <translation>Modell wird gespeichert..</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>Die Version konnte nicht geprüft werden. Prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>Der Versionsdienst hat für dieses Programm keine Version geliefert. Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>Eine neue Version (%1) ist verfügbar. Die Download-Seite öffnen?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>SelectModelDialog</source>
        <translation>SelectModelDialog</translation>
    </message>
    <message>
        <source>Select your printer model.</source>
        <translation>Wählen Sie Ihr Druckermodell.</translation>
    </message>
    <message>
        <source>SelectModelMsg_damaged</source>
        <translation>Hier ist kein Druckermodell installiert. Diese Druckermodell-Ordner sind beschädigt (mit der Datei, die nicht gelesen werden kann): %1</translation>
    </message>
    <message>
        <source>SelectModelMsg_noFolder</source>
        <translation>Hier ist kein Druckermodell installiert: %1 enthält keinen Druckermodell-Ordner.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>SelectModelMsg_damagedOne</source>
        <translation>Hier ist kein Druckermodell installiert. Dieser Druckermodell-Ordner ist beschädigt (mit der Datei, die nicht gelesen werden kann): %1</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>Zur Mitte verschieben</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Objekt löschen</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>Objekt vervielfältigen</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Flach hinlegen</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>Objekte zusammenführen</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>Objekte trennen</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>Alle Objekte löschen</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>Alle Objekte neu laden</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>Alle Stützen löschen</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>Alle Stützen zurücksetzen</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>Das Modell kann mit den aktuellen Einstellungen nicht an den Druckraum angepasst werden.</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>ViewerMsg_zeroLayerHeight</source>
        <translation>Die Schichthöhe des Profils ist 0. Wählen Sie eine Schichthöhe über 0, um Stützen zu bearbeiten.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>Höhe jeder gedruckten Schicht. Dünnere Schichten ergeben eine feinere Oberfläche, der Druck dauert aber länger. Gilt für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Düsentemperatur</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>Temperatur der Düse beim Drucken mit dieser Kartusche.</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>Temperatur des beheizten Druckbetts. Gilt für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Fülldichte (%)</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>Wie stark das Innere des Modells gefüllt wird: 0 % lässt es hohl, 100 % füllt es vollständig.</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>Material des Filaments in dieser Kartusche.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>Durchmesser (mm)</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>Durchmesser des Filaments. Nur für Filament eines anderen Herstellers ändern.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>Flusskorrektur (%)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>Skaliert die extrudierte Materialmenge. 100 % extrudiert die berechnete Menge.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>Wandstärke (mm)</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>Stärke der Außenwände; sie bestimmt, wie viele Wandlinien gedruckt werden.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>Boden-/Deckenstärke (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>Stärke der massiven Schichten an Boden und Decke des Modells.</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>Höhe der ersten Schicht. Eine dickere erste Schicht haftet besser am Druckbett. Gilt für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>Linienbreite der ersten Schicht (%)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>Linienbreite der ersten Schicht im Verhältnis zur normalen Linienbreite. Gilt für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>Combing bei Rückzug</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>Hält Leerfahrten innerhalb des Modells, um Rückzüge und Fäden zu vermeiden. Gilt für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Ohne Außenhaut</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>Muster der Fülllinien im Inneren des Modells.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Konzentrisch</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Kristall (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Kristall (2)</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>Füllungsüberlappung (%)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>Wie weit die Füllung die Wände überlappt, als Anteil der Linienbreite.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>Massive Decke</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>Druckt die obersten Schichten massiv.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>Massiver Boden</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>Druckt die untersten Schichten massiv.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>Füllung vor Wand</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>Druckt die Füllung einer Schicht vor ihren Wänden.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>Außenhautkontur</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>Druckt eine Kontur um die massiven Decken- und Bodenflächen.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Außenhauttyp</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>Muster der massiven Decken- und Bodenschichten.</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>Qualität / Füllung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>Druckgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>Geschwindigkeit der Düse beim Drucken.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>Verfahrgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>Geschwindigkeit der Bewegungen ohne Drucken.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>Geschwindigkeit erste Schicht (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>Geschwindigkeit der ersten Schicht. Eine langsame erste Schicht haftet besser.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>Füllgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>Geschwindigkeit der Fülllinien.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>Decke/Boden (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>Geschwindigkeit der massiven Decken- und Bodenschichten.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>Außenwand (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>Geschwindigkeit der äußersten Wand. Langsamer ergibt eine glattere Oberfläche.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>Innenwand (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>Geschwindigkeit der Innenwände.</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Rückzug</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>Rückzug aktivieren</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>Zieht das Filament vor Leerfahrten zurück, damit es nicht nachläuft.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>Geschwindigkeit, mit der das Filament zurückgezogen wird.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>Länge (mm)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>Länge des zurückgezogenen Filaments.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>Minimale Fahrstrecke (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>Kürzeste Leerfahrt mit Rückzug.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>Min. Extrusion vor Rückzug (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>Filament, das zwischen zwei Rückzügen extrudiert werden muss.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>Z-Anhebung beim Rückzug (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>Hebt die Düse bei Leerfahrten nach einem Rückzug um diese Höhe an.</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>Normale Lüfterdrehzahl (%)</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>Lüfterdrehzahl für normale Schichten.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>Maximale Lüfterdrehzahl (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>Lüfterdrehzahl für Schichten, die in der minimalen Schichtzeit gedruckt werden.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>Höhe mit normaler Drehzahl (mm)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>Höhe, ab der der Lüfter mit normaler Drehzahl läuft.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>Lüfter aktivieren (ein/aus)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>Schaltet den Lüfter beim Drucken ein.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>Minimale Schichtzeit (s)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>Jede Schicht dauert mindestens so lange, damit sie abkühlen kann.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>Mindestgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>Die minimale Schichtzeit verlangsamt den Druck nie unter diese Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>Bett absenken</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>Senkt das Bett ab, während eine Schicht abkühlt.</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>Rückzug / Kühlung</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>Rückzug / Neustart</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>Rückzugslänge (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>Filament, das beim Wechsel zur anderen Kartusche zurückgezogen wird.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>Rückzugsgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>Geschwindigkeit des Rückzugs beim Kartuschenwechsel.</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>Senkt das Bett beim Kartuschenwechsel um diese Strecke ab. Gilt für alle Kartuschen.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>Zusätzliche Neustartposition (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>Zusätzliches Filament, das beim Neustart der Kartusche vorgeschoben (unter 0 zurückgehalten) wird.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>Zusätzliche Neustartgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>Geschwindigkeit der zusätzlichen Neustartbewegung.</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>Standby-Temperatur / Vorheizen</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>Standby-Temperatur aktivieren</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>Lässt die ruhende Düse auf ihre Standby-Temperatur abkühlen.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>Standby-Temperatur im Betrieb</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>Temperatur der ruhenden Düse, während die andere Kartusche druckt.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>Anfängliche Standby-Temperatur</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>Temperatur der Düse, bevor sie zum ersten Mal druckt.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>Vorheizen aktivieren</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>Heizt die ruhende Düse vor ihrem nächsten Einsatz auf.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>Vorheizschwelle (s)</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>Wie lange vor dem nächsten Einsatz die ruhende Düse zu heizen beginnt.</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>Mehrfachdüse</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Reinigungsturm</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Reinigungsturm aktivieren</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>Druckt einen Turm, an dem die Düse nach jedem Kartuschenwechsel gereinigt wird.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>Turmposition</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>Wo auf dem Bett der Turm steht.</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Hinten links</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>Hinten Mitte</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Hinten rechts</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Vorne links</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>Vorne Mitte</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Vorne rechts</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>Turm-Fülldichte (%)</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>Fülldichte des Turms.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>Turm-Raftrand (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>Rand des Rafts unter dem Turm.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>Kartusche außen</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>Kartusche, die den äußeren Teil des Turms druckt.</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Kartusche(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Kartusche(2)</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>Turmbasis (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>Seitenlänge der Turmbasis.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>Turm außen (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>Seitenlänge des äußeren Turmteils.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>Kartusche innen</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>Kartusche, die den inneren Teil des Turms druckt; immer die andere.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>Turm innen (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>Seitenlänge des inneren Turmteils.</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>Formkorrektur</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>Außenkontur spiralisieren</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>Druckt nur die Außenwand als eine ansteigende Spirale (Vasenmodus).</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>Nur Netzoberfläche folgen</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>Druckt die Oberfläche des Netzes als eine einzige Wand ohne Füllung.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>Kombinationsmodus A</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>Vereint überlappende Teile des Modells.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>Kombinationsmodus B</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>Vereint überlappende Teile und behält die Löcher in ihnen.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>Offene Flächen schließen</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>Schließt Lücken in der Oberfläche des Modells.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>Umfassendes Zusammenfügen</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>Versucht gründlicher, offene Kanten des Modells zu verbinden. Langsam.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Betttemperatur</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>Schichthöhe (mm)</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>Stärke der ersten Schicht (mm)</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>Bett absenken (mm)</translation>
    </message>
    <message>
        <source>SettingMsgA</source>
        <translation>Dieser Filamentdurchmesser weicht vom Filament des Herstellers ab. Nur mit Filament dieses Durchmessers verwenden.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>Diese Düsentemperatur liegt außerhalb des für das Material empfohlenen Bereichs.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Dieser Wert ist höher als empfohlen; die erste Schicht haftet eventuell nicht am Bett.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtMost</source>
        <translation>Beim Slicen wird dieser Wert abgelehnt: Er darf höchstens %1 sein.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtLeast</source>
        <translation>Beim Slicen wird dieser Wert abgelehnt: Er muss mindestens %1 sein.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAbove</source>
        <translation>Beim Slicen wird dieser Wert abgelehnt: Er muss größer als %1 sein.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedOutsideRange</source>
        <translation>Beim Slicen wird dieser Wert abgelehnt: Er muss zwischen %1 und %2 liegen, dem Bereich aus seinem Profil.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNoNumber</source>
        <translation>Beim Slicen wird dieser Wert abgelehnt: Sein Profil enthält hier keine verwendbare Zahl.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNotWhole</source>
        <translation>Beim Slicen wird dieser Wert abgelehnt: Sein Profil enthält hier „%1“, erwartet wird aber eine ganze Zahl.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>Die Größen des Reinigungsturms passen nicht: Die Basis muss größer als der äußere Teil und der innere Teil kleiner als der äußere sein, jeweils um fünf Linienbreiten je Seite.</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>Dieses Profil ist nicht in der Liste und kann nicht gewählt werden.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>Stützstruktur</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>Wo Stützen unter Überhängen gedruckt werden.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Nur vom Druckbett</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Stützmuster</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>Muster der Stützlinien.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zickzack</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>Abstand X/Y (mm)</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>Horizontaler Abstand zwischen Stütze und Modell.</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>Füllmenge (%)</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>Dichte der Stütze.</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Abstand Z (mm)</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>Vertikaler Abstand zwischen Stütze und Modell, zum leichten Entfernen.</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>Überhangwinkel (Grad)</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>Überhänge, die steiler als dieser Winkel sind, erhalten Stützen.</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>Stützschnittstelle</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>Druckt dichte Schichten zwischen Stütze und Modell.</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>Horizontale Erweiterung (mm)</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>Verbreitert die Stütze auf jeder Seite um diese Strecke.</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>Anzahl Schnittstellenschichten</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>Anzahl der dichten Schnittstellenschichten.</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>Schnittstellenmuster</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>Muster der Schnittstellenschichten.</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Konzentrisch</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Betthaftung</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>Art der Betthaftung</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>Was um oder unter dem Modell gedruckt wird, damit es am Bett haftet.</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>Skirt</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>Zusätzlicher Rand (mm)</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>Wie weit das Raft über das Modell hinausreicht.</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>Basisstärke (mm)</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>Stärke der Basisschicht des Rafts.</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>Linienabstand (mm)</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>Abstand zwischen den Linien der Raftbasis.</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>Basislinienbreite (mm)</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>Breite der Linien der Raftbasis.</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>Temperatursteuerung aktivieren</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>Steuert die Betttemperatur, während das Raft gedruckt wird.</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>Basisgeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>Geschwindigkeit der Basisschicht des Rafts.</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>Luftspalt (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>Spalt zwischen Raft und Modell.</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>Zwischenschichtstärke (mm)</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>Stärke der Zwischenschicht des Rafts.</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>Luftspalt erste Schicht (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>Zusätzlicher Spalt zwischen Raft und erster Modellschicht, zum leichten Entfernen.</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>Zwischenschicht-Linienbreite (mm)</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>Breite der Linien der Zwischenschicht.</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>Neigung aktivieren</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>Schrägt den Rand des Rafts ab.</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>Zwischenschicht-Geschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>Geschwindigkeit der Zwischenschicht des Rafts.</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>Konturversatz aktivieren</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>Versetzt die Kontur der oberen Raftschichten nach innen.</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>Anzahl Oberflächenschichten</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>Anzahl der Schichten oben auf dem Raft.</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>Konturversatz (0–1 mm)</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>Strecke des Konturversatzes.</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>Oberflächenstärke (mm)</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>Stärke jeder Oberflächenschicht des Rafts.</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>Oberflächen-Linienbreite (mm)</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>Breite der Linien der Oberflächenschichten.</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>Oberflächengeschwindigkeit (mm/s)</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>Geschwindigkeit der Oberflächenschichten des Rafts.</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>Anzahl Brim-Linien</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>Anzahl der Brim-Linien um die erste Schicht des Modells.</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>Anzahl Skirt-Linien</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>Anzahl der Skirt-Linien um das Modell.</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>Minimale Skirt-Länge (mm)</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>Der Skirt erhält weitere Linien, bis er mindestens so lang ist.</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>Skirt-Abstand (mm)</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>Abstand zwischen Skirt und Modell.</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Dieser Luftspalt ist größer als für das Material empfohlen; das Modell haftet eventuell nicht am Raft.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>Ohne Raft haftet das Modell eventuell schlecht am Bett.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Druckausrichtung optimieren</translation>
    </message>
    <message>
        <source>A : Thin Region</source>
        <translation>A : Dünne Bereiche</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : Überhangfläche  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : Stützmaterialmenge    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analysieren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PrintOptimum</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>Druckausrichtung wird berechnet..</translation>
    </message>
</context>
<context>
    <name>VolumeAnalysis</name>
    <message>
        <source>Calculating..</source>
        <translation>Berechnung läuft..</translation>
    </message>
    <message>
        <source>Calculating Thickness..</source>
        <translation>Wandstärke wird berechnet..</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Wandstärke</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>Min. Wandstärke</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Überhang</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>Überhänge anzeigen</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>%1 is developed by %2.</source>
        <translation>%1, entwickelt von %2.</translation>
    </message>
    <message>
        <source>2016-2026 %1. All rights reserved.</source>
        <translation>2016–2026 %1. Alle Rechte vorb.</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>Maussteuerung / Tastenkürzel</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Maussteuerung</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>Taste + Maus</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>Doppelklick links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Umschalt + rechts</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Strg + links</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Supoort Edit</source>
        <translation>Stützen bearbeiten</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>Zoomt die Kamera</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>Zoomt die Kamera auf das Modell</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>Dreht die Kamera</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>Verschiebt die Kamera</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>Setzt Stützen auf der Bearbeitungsebene</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>Entfernt Stützen auf der Bearbeitungsebene</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>Zeigt das Netzgitter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>Entfernt das gewählte Modell</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>Fügt die gewählten Modelle zusammen</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>Trennt das zusammengefügte Modell</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Runter</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>Hebt die Stützen-Bearbeitungsebene</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>Senkt die Stützen-Bearbeitungsebene</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>Schiebt den Schichtregler hoch</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>Schiebt den Schichtregler runter</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advance Mode</source>
        <translation>Erweiterter Modus</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>Kartuschenliste</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Profileinstellungen</translation>
    </message>
    <message>
        <source>msg_profileFileMissing</source>
        <translation>Die Datei des Profils „%1“ konnte nicht gelesen werden. Die Kartusche zeigt jetzt die Standardwerte.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Die Profildatei wurde nicht gefunden oder ist nicht lesbar:</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Easy Mode</source>
        <translation>Einfacher Modus</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>Schnelldruckprofil</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Schnell - niedrige Qualität</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normale Geschwindigkeit - normale Qualität</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Leise - normale Qualität</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Langsam - hohe Qualität</translation>
    </message>
    <message>
        <source>fast_mode_tooltip</source>
        <translation>Dickere Schichten und höhere Geschwindigkeiten: der Druck ist schneller fertig, die Schichten bleiben sichtbar.</translation>
    </message>
    <message>
        <source>normal_mode_tooltip</source>
        <translation>Ausgewogene Schichten und Geschwindigkeiten für alltägliche Drucke.</translation>
    </message>
    <message>
        <source>silent_mode_tooltip</source>
        <translation>Geringere Geschwindigkeiten und leisere Lüfter für den Druck in der Nähe von Menschen.</translation>
    </message>
    <message>
        <source>fine_mode_tooltip</source>
        <translation>Dünne Schichten bei geringer Geschwindigkeit für feine Details; der Druck dauert länger.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>Kartusche Nr. 1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>Kartusche Nr. 2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Betthaftung</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Kartusche Nr.</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Stützstruktur</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Am Druckbett</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Überall</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Stützmuster</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linien</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zickzack</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Fülldichte (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Konzentrisch</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Kristall (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Kristall (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Reinigungsturm</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Reinigungsturm verwenden</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>Äußere Kartusche Nr.</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>Innere Kartusche Nr.</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Kartusche(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Kartusche(2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>Die Vorgabedatei für das Material dieser Kartusche konnte nicht gelesen werden. Die Kartusche behält ihr bisheriges Profil.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>Kartusche wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>Alle Kartuschen</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>Druckauftrag wird vorbereitet...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>Der Druckauftrag konnte nicht vorbereitet werden oder der Drucker ist nicht erreichbar. Bitte prüfen Sie das Modell und die Verbindung zum Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>Eine Kartusche enthält nicht genug Filament für diesen Auftrag. Trotzdem drucken?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>Der Druckauftrag wird an den Drucker gesendet...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>Das Senden des Druckauftrags ist fehlgeschlagen. Bitte prüfen Sie die Verbindung zum Drucker und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>Der Druckauftrag wurde abgebrochen.</translation>
    </message>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>Es wird gewartet, bis der Drucker weitere Daten des Auftrags annimmt. Drücken Sie Abbrechen, um den Auftrag zu beenden.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>Der Drucker hat den ganzen Auftrag erhalten und liest ihn noch. Es wird gewartet, bis er das Ende des Auftrags gelesen hat. Wenn Sie Abbrechen drücken, liest der Drucker das Ende des Auftrags möglicherweise nicht.</translation>
    </message>
    <message>
        <source>PrintMsg_cancelledWhileReading</source>
        <translation>Der Druckauftrag wurde abgebrochen, während der Drucker ihn noch las. Der Drucker hat das Ende des Auftrags möglicherweise nicht gelesen.</translation>
    </message>
    <message>
        <source>PrintMsg_printerResetAtEnd</source>
        <translation>Der Druckauftrag wurde gesendet, aber der Drucker hat die Verbindung am Ende abgebrochen und hat ihn daher möglicherweise nicht vollständig erhalten. Bitte prüfen Sie den Drucker, bevor Sie den Auftrag erneut senden.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>Der Druckauftrag wurde an den Drucker gesendet.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>Der USB-Drucker wurde nicht gefunden. Bitte prüfen Sie, ob er angeschlossen und eingeschaltet ist.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>Der Druckauftrag ist größer als der freie Speicher des Druckers.</translation>
    </message>
    <message>
        <source>PrintMsg_fileUnreadable</source>
        <translation>Die G-Code-Datei des Druckauftrags kann nicht gelesen werden. Es wurde nichts an den Drucker gesendet.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>Der Drucker ist nicht druckbereit. Bitte prüfen Sie den Drucker.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>Der Drucker antwortet nicht. Bitte prüfen Sie, ob er eingeschaltet und mit dem Netzwerk verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>Der Drucker kann in seinem jetzigen Zustand keinen Auftrag annehmen. Bitte prüfen Sie den Drucker.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>Der Drucker muss vor dem Drucken nivelliert werden. Bitte nivellieren Sie das Druckbett am Drucker.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>Der Drucker muss vor dem Drucken die Düsen kalibrieren. Bitte kalibrieren Sie die Düsen am Drucker.</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Bitte geben Sie Ihr Passwort ein.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>Möchten Sie den Druck starten?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>Dieser Drucker verwendet gesicherten Druck. Bitte geben Sie das Passwort des Druckers ein.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>Das Passwort ist falsch. Bitte prüfen Sie es und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>Wählen Sie das zu bearbeitende Profil aus.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>Wählen Sie nur ein Profil zum Bearbeiten aus.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>Die Profildatei konnte nicht gelöscht werden:</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>Die Liste der eigenen Profile konnte nicht gelesen werden. Sie bleibt unverändert:</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>Die Liste der eigenen Profile konnte nicht gespeichert werden:</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Die Profildatei wurde nicht gefunden oder ist nicht lesbar:</translation>
    </message>
    <message>
        <source>Custom Profile List</source>
        <translation>Liste der eigenen Profile</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>Eigenes Profil bearbeiten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>Das Profil konnte nicht gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>Neues eigenes Profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>Exportiertes Profil</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>Profil auswählen</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>Ein Profilname darf weder &lt; &gt; | \ / " * ? [ ] : noch Zeilenumbrüche enthalten und nicht nur aus Punkten bestehen.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>Ein Profilname darf höchstens 30 Zeichen haben.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>Eine Beschreibung darf höchstens 300 Zeichen haben.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>Geben Sie einen Namen für das Profil ein.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>Ein Profil mit diesem Namen gibt es bereits.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Die Quellprofildatei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>Die Profildatei konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>msgErrrFailOpenList</source>
        <translation>Die Liste der eigenen Profile konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>Die Liste der eigenen Profile ist beschädigt und bleibt unverändert.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>Die Liste der eigenen Profile konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Start G-code</source>
        <translation>Start-G-Code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>End-G-Code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>Start- / End-G-Code</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Printer Model</source>
        <translation>Druckermodell</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>Anzahl der Düsen</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>Druckersteuerung</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>Heizbett</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>Maschinenmitte ist (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>Druckgröße</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>Maximale Breite (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>Maximale Tiefe (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>Maximale Höhe (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>E-Mail-Versand</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>Empfängeradressen</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>Anzahl der Prüfungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>Ob der Drucker seine Druckplatte heizt; vom Druckermodell vorgegeben.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>Legt den Koordinatenursprung in die Mitte der Druckplatte.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>E-Mail-Adressen, getrennt durch „;“, die Bilder des Drucks erhalten, und die Anzahl der gesendeten Prüfungen.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>Die Einstellungen des Druckermodells konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>Mit dem Ursprung in der Mitte verwendet der G-Code für diesen Drucker andere Koordinaten. Ändern Sie dies nur, wenn Ihr Drucker es verlangt.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>Eine E-Mail-Adresse ist ungültig. Trennen Sie mehrere Adressen mit „;“.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>Die E-Mail-Empfänger wurden geändert. Sie gelten ab dem nächsten Slicen.</translation>
    </message>
    <message>
        <source>Printer Setting</source>
        <translation>Druckereinstellungen</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>X (mm)</source>
        <translation>X (mm)</translation>
    </message>
    <message>
        <source>Y (mm)</source>
        <translation>Y (mm)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>In die Mitte</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Position zurücksetzen</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>Achse X (Grad)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Achse Y (Grad)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Achse Z (Grad)</translation>
    </message>
    <message>
        <source>+ 90</source>
        <translation>+ 90</translation>
    </message>
    <message>
        <source>- 90</source>
        <translation>- 90</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Ausrichtung zurücksetzen</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Flach legen</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Faktor X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Faktor Y</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Faktor Z</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>Größe X (mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Größe Y (mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Größe Z (mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>Gleichmäßig skalieren</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Maximale Größe</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Skalierung zurücksetzen</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>Die gewählten Modelle sind unterschiedlich skaliert. Wählen Sie Modelle gleicher Skalierung, um sie gemeinsam zu skalieren.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Layer</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>Gleich verteilen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>Die bisherigen Schichtwechsel werden ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>Eine andere Zeile verwendet diese Schicht bereits. Wählen Sie eine andere Schicht.</translation>
    </message>
    <message>
        <source>ColoredLayer_zeroLayerHeight</source>
        <translation>Die Schichthöhe des Profils ist 0. Stellen Sie eine Schichthöhe über 0 ein, um schichtweise die Kartusche zu wechseln oder zu pausieren.</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Selected model will be copied.</source>
        <translation>Das gewählte Modell wird kopiert.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Anzahl der Kopien</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Entf.</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>Netzwerkdrucker hinzufügen</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>Lokalen Drucker hinzufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Meine Drucker</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>Dieser Drucker ist bereits in Ihrer Liste.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>Bitte wählen Sie einen Drucker.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>Ihre Druckerliste konnte nicht gelesen werden. Sie wurde als %1 aufbewahrt, und eine neue Liste wurde gespeichert.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>Der Drucker %1 (%2) in Ihrer Druckerliste konnte nicht gelesen werden und wird ausgelassen; beim Speichern der Liste wird er entfernt. Ihre anderen Drucker werden wie bisher aufgeführt.</translation>
    </message>
    <message>
        <source>MyPrintersMsgE</source>
        <translation>Dieser Drucker kann nicht hinzugefügt werden: Die Druckerliste kann die Adresse oder das Modell, das er meldet, nicht aufnehmen.</translation>
    </message>
</context>
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>Drucker über IP-Adresse suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>IP-Adresse des Druckers eingeben</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>Bitte füllen Sie alle vier Teile der IP-Adresse aus.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>Jeder Teil der IP-Adresse muss eine Zahl von 0 bis 255 sein.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_leadingZero</source>
        <translation>Ein Teil der IP-Adresse darf nicht mit 0 beginnen, außer er ist selbst 0: Schreiben Sie 13, nicht 013.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>Unter dieser IP-Adresse antwortet kein Drucker. Prüfen Sie die Adresse und ob der Drucker eingeschaltet ist.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>Das Gerät unter dieser IP-Adresse ist kein unterstützter 3D-Drucker.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_asking</source>
        <translation>Der Drucker unter %1 wird abgefragt...</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_noAnswer</source>
        <translation>Der Drucker unter dieser IP-Adresse antwortet nicht. Prüfen Sie, ob er eingeschaltet und bereit ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 hat noch keine Einstellungen für dieses Druckermodell. Möchten Sie die Download-Seite der neuesten Version öffnen?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>Meinen Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Drucker über IP-Adresse suchen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>Bitte wählen Sie einen Drucker aus der Liste.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsg_noneFound</source>
        <translation>Es wurde kein Drucker gefunden.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 hat noch keine Einstellungen für dieses Druckermodell. Möchten Sie die Download-Seite der neuesten Version öffnen?</translation>
    </message>
</context>
<context>
    <name>transferFile</name>
    <message>
        <source>Generating </source>
        <translation>Erzeugen </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sending..</source>
        <translation>Senden..</translation>
    </message>
    <message>
        <source>File sending...</source>
        <translation>Datei wird gesendet...</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>Kartuscheninformationen</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>Eigene Farbe verwenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>Kartusche wählen</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Kartusche</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>Kein Modell geladen.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Status Monitor</source>
        <translation>Statusanzeige</translation>
    </message>
    <message>
        <source>Error Monitor</source>
        <translation>Fehleranzeige</translation>
    </message>
    <message>
        <source>Mode Setting</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Convert to *.bin file</source>
        <translation>In *.bin-Datei umwandeln</translation>
    </message>
    <message>
        <source>A conversion is already running.</source>
        <translation>Eine Umwandlung läuft bereits.</translation>
    </message>
    <message>
        <source>%1 completed the conversion.</source>
        <translation>%1 hat die Umwandlung abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Select a g-code file to transform</source>
        <translation>G-Code-Datei zum Umwandeln wählen</translation>
    </message>
    <message>
        <source>G-code type(*.gcode)</source>
        <translation>G-Code (*.gcode)</translation>
    </message>
    <message>
        <source>it could not be started.</source>
        <translation>es konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>it did not finish in time.</source>
        <translation>es wurde nicht rechtzeitig fertig.</translation>
    </message>
    <message>
        <source>it did not exit normally.</source>
        <translation>es wurde nicht normal beendet.</translation>
    </message>
    <message>
        <source>it ended with exit code %1.</source>
        <translation>es endete mit dem Code %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>Es ist kein Drucker gewählt.</translation>
    </message>
    <message>
        <source>Select a bin file to send to Zefta</source>
        <translation>bin-Datei zum Senden an Zefta wählen</translation>
    </message>
    <message>
        <source>Binary File (*.bin)</source>
        <translation>Binärdatei (*.bin)</translation>
    </message>
    <message>
        <source>Select a model file to open</source>
        <translation>Zu öffnende Datei wählen</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binär (*.bin)</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Slicing..</source>
        <translation>Slicen..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>Polygone werden erzeugt..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>Wände werden erzeugt..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>Außenhaut wird erzeugt..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ProcessorMsgB</source>
        <translation>Die Einstellungen nennen eine Kartusche, die dieser Drucker nicht hat. Wählen Sie für die Modelle, die Stützen und die Betthaftung eine der Kartuschen des Druckers und slicen Sie dann erneut.</translation>
    </message>
    <message>
        <source>ProcessorMsgA</source>
        <translation>Das Modell, sein Skirt, Brim oder Raft oder der Reinigungsturm ragt über die Druckplatte hinaus. Rücken Sie die Modelle zur Mitte der Platte oder verkleinern Sie die Betthaftung und slicen Sie dann erneut.</translation>
    </message>
    <message>
        <source>ProcessorMsg_SettingOffPlate</source>
        <translation>Die Modelle liegen auf der Druckplatte, doch mit %1 ragt das, was um sie herum gedruckt wird, über die Platte hinaus. Ändern Sie diese Einstellung oder rücken Sie die Modelle zur Mitte der Platte und slicen Sie dann erneut.</translation>
    </message>
    <message>
        <source>ProcessorMsg_TooTall</source>
        <translation>Das Modell ist samt Raft höher, als dieser Drucker drucken kann. Verkleinern Sie das Modell oder legen Sie es auf eine niedrigere Seite und slicen Sie dann erneut.</translation>
    </message>
    <message>
        <source>ProcessorMsg_LargerThanPlate</source>
        <translation>Die Modelle sind breiter oder tiefer als die Druckplatte. Verkleinern Sie sie oder slicen Sie weniger davon auf einmal und slicen Sie dann erneut.</translation>
    </message>
    <message>
        <source>ProcessorMsg_NothingPrinted</source>
        <translation>Von den Modellen würde nichts gedruckt: Ihre Wände sind dünner als eine Linie, oder ihre Oberfläche ist offen, sodass keine Schicht etwas umschließt. Reparieren Sie das Modell, machen Sie es dicker oder wählen Sie eine dünnere Linie und slicen Sie dann erneut.</translation>
    </message>
    <message>
        <source>ProcessorMsg_OutOfMemory</source>
        <translation>Der Arbeitsspeicher reicht nicht aus, um diese Modelle zu slicen. Schließen Sie andere Programme oder slicen Sie weniger oder kleinere Modelle und slicen Sie dann erneut.</translation>
    </message>
    <message>
        <source>Generating GCode..</source>
        <translation>G-Code wird erzeugt..</translation>
    </message>
    <message>
        <source>ProcessorMsg_GCodeNotWritten</source>
        <translation>Die G-Code-Datei konnte nicht in den Datenordner geschrieben werden. Prüfen Sie, ob auf dem Datenträger noch Platz frei ist und ob der Datenordner beschreibbar ist, und slicen Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>FileCause_PermissionDenied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>FileCause_NoSpace</source>
        <translation>kein Speicherplatz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>FileCause_TooManyOpenFiles</source>
        <translation>zu viele offene Dateien</translation>
    </message>
    <message>
        <source>FileCause_ReadOnly</source>
        <translation>schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>FileCause_IsFolder</source>
        <translation>ein Ordner trägt diesen Namen</translation>
    </message>
    <message>
        <source>FileCause_NoFolder</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>FileCause_LinkLoop</source>
        <translation>die Verknüpfungen führen im Kreis oder sind zu viele</translation>
    </message>
    <message>
        <source>FileCause_NameTooLong</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>FileCause_TooLarge</source>
        <translation>die Datei ist für diesen Datenträger zu groß</translation>
    </message>
    <message>
        <source>FileCause_DiskError</source>
        <translation>der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message>
        <source>FileCause_ForeignLink</source>
        <translation>der Name ist eine Verknüpfung, die ein anderer Benutzer in einem gemeinsamen Ordner angelegt hat; ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>FileCause_InUse</source>
        <translation>die Datei wird gerade verwendet: ein anderes Speichern schreibt sie</translation>
    </message>
    <message>
        <source>FileCause_SameFile</source>
        <translation>eine andere Datei dieses Speicherns führt zur selben Datei</translation>
    </message>
    <message>
        <source>FileCause_NotAFile</source>
        <translation>der Name gehört zu einer Sonderdatei (etwa einer Pipe), nicht zu einer gewöhnlichen Datei</translation>
    </message>
    <message>
        <source>FileCause_HeldElsewhere</source>
        <translation>ein anderes Programm hält die Datei gesperrt (es liest oder schreibt sie möglicherweise)</translation>
    </message>
    <message>
        <source>FileCause_OtherFile</source>
        <translation>unter diesem Namen liegt nicht mehr die Datei, nach der Sie gefragt wurden: speichern Sie erneut, dann werden Sie zu der Datei gefragt, die jetzt dort liegt</translation>
    </message>
    <message>
        <source>FileCause_Changed</source>
        <translation>die Datei wurde geändert, nachdem Sie nach ihr gefragt wurden: speichern Sie erneut, dann werden Sie zur jetzigen Fassung der Datei noch einmal gefragt</translation>
    </message>
    <message>
        <source>FileCause_Other</source>
        <translation>Systemfehler %1</translation>
    </message>
    <message>
        <source>FileMsg_ReplacedBefore</source>
        <translation>Diese Dateien wurden bereits durch die neuen ersetzt:
%1
Die übrigen Dateien behalten ihren bisherigen Inhalt.</translation>
    </message>
    <message>
        <source>FileCause_NameTaken</source>
        <translation>ein anderes Programm hat unter diesem Namen eine Datei angelegt, nachdem das Speichern begonnen hatte: speichern Sie erneut, dann werden Sie gefragt, ob sie ersetzt werden soll</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>Datei wird geladen..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>Nachbearbeitung..</translation>
    </message>
    <message>
        <source>ModelMsg_LineTooLong</source>
        <translation>eine Zeile ist länger als %1 Byte, mehr als dieses Programm liest</translation>
    </message>
    <message>
        <source>ModelMsg_BadCoordinate</source>
        <translation>die Koordinate (%1, %2, %3) ist keine Zahl oder liegt weiter als %4 mm entfernt</translation>
    </message>
    <message>
        <source>ModelMsg_NoFile</source>
        <translation>keine Datei angegeben</translation>
    </message>
    <message>
        <source>ModelMsg_CannotOpen</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>ModelMsg_NotAFile</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>ModelMsg_Empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>ModelMsg_UnknownFormat</source>
        <translation>%1 ist keine STL-, PLY-, OBJ- oder AMF-Datei</translation>
    </message>
    <message>
        <source>ModelMsg_NoMemory</source>
        <translation>nicht genug Speicher, um %1 zu lesen</translation>
    </message>
    <message>
        <source>ModelMsg_Cancelled</source>
        <translation>Laden abgebrochen</translation>
    </message>
    <message>
        <source>ModelMsg_NoTriangles</source>
        <translation>die Datei enthält keine Dreiecke</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooLarge</source>
        <translation>der AMF-Text ist größer als %1, mehr als dieses Programm liest</translation>
    </message>
    <message>
        <source>ModelMsg_CannotRead</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>ModelMsg_ZipNoModel</source>
        <translation>das ZIP-Archiv enthält keine Modelldatei</translation>
    </message>
    <message>
        <source>ModelMsg_NotAmfOrZip</source>
        <translation>%1 ist weder AMF-Text noch ein lesbares ZIP-Archiv</translation>
    </message>
    <message>
        <source>ModelMsg_ZipDamaged</source>
        <translation>das ZIP-Archiv ist beschädigt</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEncrypted</source>
        <translation>%1 im ZIP-Archiv ist verschlüsselt</translation>
    </message>
    <message>
        <source>ModelMsg_ZipMethod</source>
        <translation>%1 im ZIP-Archiv kann nicht entpackt werden (Verfahren %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipTooLarge</source>
        <translation>%1 im ZIP-Archiv wird entpackt größer als %2, mehr als dieses Programm liest</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEntryDamaged</source>
        <translation>%1 im ZIP-Archiv ist beschädigt (Fehler %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipChecksum</source>
        <translation>%1 im ZIP-Archiv ist beschädigt (Prüfsumme)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooDeep</source>
        <translation>der AMF-Text verschachtelt seine Elemente tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>ModelMsg_AmfObjectEmpty</source>
        <translation>das AMF-Objekt %1 enthält keine Dreiecke</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNotXml</source>
        <translation>der AMF-Text ist kein wohlgeformtes XML (Zeile %1, Spalte %2)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoMemory</source>
        <translation>nicht genug Speicher, um den AMF-Text zu lesen</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoObject</source>
        <translation>der AMF-Text enthält kein Objekt</translation>
    </message>
    <message>
        <source>ModelMsg_AmfBadCorner</source>
        <translation>AMF-Objekt %1, Dreieck %2 nennt die Ecke %3, das Objekt hat aber %4 Ecken</translation>
    </message>
    <message>
        <source>ModelMsg_AmfCornerNotNumber</source>
        <translation>AMF-Objekt %1, Dreieck %2 nennt eine Ecke, die keine Zahl ist; das Objekt hat %3 Ecken</translation>
    </message>
    <message>
        <source>ModelMsg_ObjBadCorner</source>
        <translation>Zeile %1, die Flächenecke %2 nennt keinen Punkt (es gibt %3)</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoEndHeader</source>
        <translation>der PLY-Kopf hat keine end_header-Zeile</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoElements</source>
        <translation>die PLY-Datei hat kein vertex- oder kein face-Element</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNegativeCount</source>
        <translation>das PLY-Element %1 hat eine negative Anzahl</translation>
    </message>
    <message>
        <source>ModelMsg_PlyUnknownType</source>
        <translation>die PLY-Eigenschaft %1 hat einen Typ, den dieses Programm nicht kennt</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoProperties</source>
        <translation>PLY-vertex- oder face-Element ohne Eigenschaften</translation>
    </message>
    <message>
        <source>ModelMsg_PlyCountTooLarge</source>
        <translation>der PLY-Kopf kündigt %1 Ecken und %2 Flächen an, mehr als die Datei enthält</translation>
    </message>
    <message>
        <source>ModelMsg_PlyTruncated</source>
        <translation>die PLY-Daten enden, bevor alle angekündigten Elemente gelesen sind</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadList</source>
        <translation>PLY-Liste mit %1 Einträgen</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadCorner</source>
        <translation>die Fläche %1 verweist auf die Ecke %2, es gibt aber %3</translation>
    </message>
    <message>
        <source>ModelMsg_PlyLinesMissing</source>
        <translation>die PLY-Daten enden nach %1 von %2 %3-Zeilen</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewValues</source>
        <translation>die PLY-Ecke %1 hat %2 Werte, weniger als ihre %3 Eigenschaften</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewCorners</source>
        <translation>die PLY-Fläche %1 nennt weniger als ihre %2 Ecken</translation>
    </message>
    <message>
        <source>ModelMsg_StlTooShort</source>
        <translation>zu kurz für eine binäre STL (%1 Byte)</translation>
    </message>
    <message>
        <source>ModelMsg_StlEndsEarly</source>
        <translation>die binäre STL endet nach %1 der %2 Dreiecke, die ihr Kopf ankündigt</translation>
    </message>
    <message>
        <source>ModelMsg_ReadStopped</source>
        <translation>das Lesen von %1 brach nach %2 von %3 Byte ab</translation>
    </message>
</context>
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>ProfileControl</name>
    <message>
        <source>ProfileMsg_ImportNotProfile</source>
        <translation>%1 ist keine Profildatei: Sie enthält keine einzige Profileinstellung. Das verwendete Profil wurde beibehalten.</translation>
    </message>
    <message>
        <source>ProfileMsg_ImportBadValue</source>
        <translation>Das Profil %1 wurde nicht importiert: Seine Einstellung %2 ist %3, womit kein Druck möglich ist. Das verwendete Profil wurde beibehalten.</translation>
    </message>
    <message>
        <source>ProfileMsg_NoEndCode</source>
        <translation>Die Datei %1 enthält keinen Endcode. Ein Druck ohne ihn ließe Heizungen und Motoren eingeschaltet; das Druckermodell wurde daher nicht geladen.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadGCodeLine</source>
        <translation>Die Datei %1 enthält die Zeile „%2“, die ein Drucker nicht wie gedacht ausführen kann: Einem Befehl, der den Kopf bewegt oder eine Position oder Temperatur setzt, fehlt eine Zahl. Das Druckermodell wurde nicht geladen.</translation>
    </message>
    <message>
        <source>ProfileMsg_GCodeLineTooLong</source>
        <translation>Die Datei %1 enthält eine Zeile mit mehr als %2 Zeichen, weit mehr, als eine G-Code-Zeile braucht: „%3“. Das Druckermodell wurde nicht geladen.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLong</source>
        <translation>Die Einstellung %2 in %1 ist länger als %3 Zeichen, weit mehr, als eine Einstellung je braucht. Die Datei wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>ProfileMsg_FileNotRead</source>
        <translation>Die Datei %1 konnte nicht gelesen werden. Die Profile blieben unverändert.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadMachineFile</source>
        <translation>Die Druckerdatei %1 gibt keine brauchbare Anzahl von Kartuschen an. Die Profile blieben unverändert.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailed</source>
        <translation>Das Profil konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>ProfileMsg_KeysMissing</source>
        <translation>Das Profil %1 gibt keinen Wert für %2 an, die keinen eingebauten Standardwert haben. Die Profile blieben unverändert.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadModelName</source>
        <translation>Der Druckermodellname %1 ist kein Ordnername der installierten Druckermodelle. Die Profile blieben unverändert.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailedCause</source>
        <translation>Das Profil konnte nicht gespeichert werden (%2):
%1</translation>
    </message>
</context>
<context>
    <name>ProfileCheck</name>
    <message>
        <source>ProfileMsg_ProgramSettings</source>
        <translation>den aktuellen Einstellungen</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueOutsideRange</source>
        <translation>Die Einstellung %1 in %2 ist %3 und liegt außerhalb des daneben angegebenen Bereichs von %4 bis %5.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotFinite</source>
        <translation>Die Einstellung %1 in %2 ist %3, was keine endliche Zahl ist.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLarge</source>
        <translation>Die Einstellung %1 in %2 ist %3; keine Einstellung darf betragsmäßig größer als %4 sein.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueBelowMinimum</source>
        <translation>Die Einstellung %1 in %2 ist %3; sie muss mindestens %4 sein.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFile</source>
        <translation>Kein Eingabefeld zeigt diese Einstellung: Korrigieren Sie sie in dieser Datei oder importieren Sie ein Profil mit einem brauchbaren Wert.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInSettings</source>
        <translation>Korrigieren Sie sie in den erweiterten Einstellungen von Kartusche %1.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFileHeadless</source>
        <translation>Korrigieren Sie sie in dieser Datei oder geben Sie ein Profil mit einem brauchbaren Wert an.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotAboveMinimum</source>
        <translation>Die Einstellung %1 in %2 ist %3; sie muss größer als %4 sein.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotNumber</source>
        <translation>Die Einstellung %1 in %2 ist als „%3“ geschrieben, was keine Zahl ist.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveMaximum</source>
        <translation>Die Einstellung %1 in %2 ist %3; sie darf höchstens %4 sein.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveSetting</source>
        <translation>Die Einstellung %1 in %2 ist %3; sie darf höchstens %4 sein, der Wert von %5.</translation>
    </message>
    <message>
        <source>ProfileMsg_SlicingStopped</source>
        <translation>Das Slicen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>ProfileMsg_SupportEditingStopped</source>
        <translation>Die Stützenbearbeitung wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>ProfileMsg_LayerChangesStopped</source>
        <translation>Das Fenster Lagenfarbe wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNoneOfChoices</source>
        <translation>Die Einstellung %1 in %2 ist %3; das ist keine ihrer Auswahlmöglichkeiten: %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotWhole</source>
        <translation>Die Einstellung %1 in %2 ist als „%3“ geschrieben; sie muss eine ganze Zahl sein.</translation>
    </message>
    <message>
        <source>ProfileMsg_ChoiceSeparator</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>printjob</name>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>Es wird gewartet, bis der Drucker weitere Daten des Auftrags annimmt. Drücken Sie Strg+C, um den Auftrag zu beenden.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>Der Drucker hat den ganzen Auftrag erhalten und liest ihn noch. Es wird gewartet, bis er das Ende des Auftrags gelesen hat. Wenn Sie Strg+C drücken, liest der Drucker das Ende des Auftrags möglicherweise nicht.</translation>
    </message>
</context>
</TS>
