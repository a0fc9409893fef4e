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
        <source>MainMsg_ExportFailed</source>
        <translation>Das Profil konnte dort nicht gespeichert werden. Wählen Sie einen anderen Ordner oder Dateinamen.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>Das Druckermodell „%1“ ist unvollständig: Seine Maschineneinstellungsdatei fehlt. Bitte wählen Sie das Druckermodell erneut.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsDamaged</source>
        <translation>Die Einstellungsdatei war nicht lesbar und wurde als „%1“ aufbewahrt. Das Programm startet mit den Standardeinstellungen.</translation>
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
        <translation>Das Modell konnte nicht gespeichert werden. Vorhandene Dateien sind unverändert.</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>Laden Sie zuerst ein Modell.</translation>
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
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>Die Version konnte nicht geprüft werden. Prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
</TS>
