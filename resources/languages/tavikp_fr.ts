<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>tavikPClass</name>
    <message>
        <source>Load Model</source>
        <translation>Ouvrir un modèle</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Enregistrer le G-code</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Réglages de l'imprimante</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>G-code de début / fin</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Mes imprimantes</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>Ajouter une imprimante réseau</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Trouver une imprimante par adresse IP</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>Ouvrir un G-code</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>Ajouter une imprimante USB</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Surveillance web</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>Épaisseur / porte-à-faux</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimiser l'orientation</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>FAQ en ligne</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mode avancé</translation>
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
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Mettre à l'échelle</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>Vue normale</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Modifier les supports</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>Vue par couches</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Vue initiale</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>Impression dupliquée</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>Informations sur les cartouches</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>Profils personnalisés</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exporter un profil</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Réinitialiser le profil</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Ouvrir un modèle 3D</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isométrique</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Dessus</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>Voir les trajets</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>Taille du pinceau de supports</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Taille&lt;br/&gt;brosse&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>Changer de cartouche ou mettre en pause à partir de couches choisies</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Layer&lt;br/&gt;Color&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Teinte&lt;br/&gt;couche&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unité de température</translation>
    </message>
</context>
<context>
    <name>tavikP</name>
    <message>
        <source>MainMsgR</source>
        <translation>Voulez-vous quitter le programme ?</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>Teinte&lt;br/&gt;couche</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Rapide - qualité réduite</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - qualité normale</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silencieux - qualité normale</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Lent - haute qualité</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>Passer au mode simple ? Chaque cartouche reçoit le préréglage simple de son matériau.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>Passer au mode avancé ? Vos derniers profils avancés sont chargés.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>Le mode de réglage a été changé.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>Rétablir les valeurs d'origine du profil de chaque cartouche ?</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>Les profils ont été réinitialisés.</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Importer un profil</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exporter un profil</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>Ce profil ne peut pas être utilisé pour cette cartouche : ce n'est pas un fichier de profil, ou son matériau ne peut pas être choisi sur ce modèle d'imprimante.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>Le profil a été importé.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>Le profil a été exporté.</translation>
    </message>
    <message>
        <source>MainMsg_ExportFailed</source>
        <translation>Le profil n'a pas pu y être enregistré. Choisissez un autre dossier ou nom de fichier.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>Le modèle d'imprimante « %1 » est incomplet : son fichier de réglages machine manque. Veuillez choisir à nouveau le modèle d'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsDamaged</source>
        <translation>Le fichier de réglages était illisible ; il a été conservé sous « %1 ». Le programme démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>Mode impression dupliquée</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Ouvrir un modèle 3D</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>Enregistrer le modèle 3D sous</translation>
    </message>
    <message>
        <source>MainMsg_LoadModel_Fail</source>
        <translation>« %1 » n'a pas pu être chargé : %2</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>Le modèle dépasse 500 mm. Il va être réduit pour tenir dans la zone d'impression.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>Le modèle fait moins de 5 mm. A-t-il été dessiné en pouces ? Choisissez Oui pour l'agrandir 25,4 fois.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>Il n'y a aucun modèle à enregistrer.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>Un modèle se trouve hors de la zone d'impression. Déplacez-le d'abord à l'intérieur.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>Le modèle a été enregistré.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>Le modèle n'a pas pu être enregistré. Les fichiers déjà présents sont inchangés.</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>Chargez d'abord un modèle.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 nécessite OpenGL 2.1 ou plus récent, et cet ordinateur propose une version plus ancienne. La vue 3D risque de ne pas fonctionner.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>Chargement du modèle..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>La version n'a pas pu être vérifiée. Vérifiez la connexion réseau et réessayez.</translation>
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
        <translation>Choisissez votre modèle d'imprimante.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Supprimer l'objet</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>Dupliquer l'objet</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Poser à plat</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>Fusionner les objets</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>Séparer les objets</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>Supprimer tous les objets</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>Recharger tous les objets</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>Supprimer tous les supports</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>Réinitialiser les supports</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>Le modèle ne peut pas être ajusté au volume d'impression avec les réglages actuels.</translation>
    </message>
</context>
</TS>
