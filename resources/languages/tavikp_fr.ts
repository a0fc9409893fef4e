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
        <source>MainMsg_SaveGCode_Fail</source>
        <translation>Le fichier G-code n&apos;a pas pu être écrit (%2) :
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_Unchanged</source>
        <translation>Le fichier déjà présent garde son contenu antérieur.</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NotRestored</source>
        <translation>Le contenu antérieur de ce fichier n&apos;a pas pu être remis en place (%2) :
%1
Une copie en est conservée sous :
%3</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NoSource</source>
        <translation>Il n'y a aucun G-code découpé à enregistrer. Veuillez relancer le découpage des modèles, puis enregistrer.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_Fail</source>
        <translation>Le fichier G-code %1 n'a pas pu être lu. Rien n'a été modifié.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_NoMoves</source>
        <translation>Le fichier %1 ne contient aucun déplacement G-code à afficher. Rien n'a été modifié.</translation>
    </message>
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
        <source>MainMsg_ResetFailed</source>
        <translation>Les profils n’ont pas pu être réinitialisés ; ils restent inchangés.</translation>
    </message>
    <message>
        <source>MainMsg_ModelNotChanged</source>
        <translation>Les profils du modèle d’imprimante %1 n’ont pas pu être chargés. Le modèle %2 reste utilisé.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>Le modèle d'imprimante « %1 » est incomplet : son fichier de réglages machine manque. Veuillez choisir à nouveau le modèle d'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderNoPrinterList</source>
        <translation>Le modèle d'imprimante « %1 » est incomplet : sa liste d'imprimantes (list.ini) manque ou est vide. Veuillez choisir à nouveau le modèle d'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsDamaged</source>
        <translation>Le fichier de réglages était illisible ; il a été conservé sous « %1 ». Le programme démarre avec ses réglages par défaut.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsNotWritable</source>
        <translation>Le fichier de réglages %1 ne peut pas être écrit ; aucun choix fait dans le programme ne pourrait être conservé. Veuillez faire de ce chemin un fichier accessible en écriture (ou retirer ce qui s'y trouve) et redémarrer le programme.</translation>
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
        <translation>Le modèle n&apos;a pas pu être enregistré. Ce fichier n&apos;a pas pu être écrit (%2) :
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceOne</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceMany</source>
        <translation>Ces fichiers existent déjà :
%1
Voulez-vous les remplacer ?</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>Chargez d'abord un modèle.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>Veuillez ouvrir un fichier de modèle avant d'imprimer.</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>Ce fichier G-code n'a pas été préparé pour la %1. Veuillez découper le modèle pour cette imprimante.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>Aucune imprimante n'est choisie. Veuillez choisir une imprimante dans la liste.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>La page web de l'imprimante n'existe que pour les imprimantes réseau.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>L'imprimante %1 (%2) ne répond pas. Vérifiez qu'elle est allumée et reliée au réseau.</translation>
    </message>
    <message>
        <source>MainMsg_addressUnusable</source>
        <translation>L'adresse %2 de l'imprimante %1 est inutilisable : chaque partie doit être un nombre de 0 à 255 sans zéro initial. Retirez l'imprimante de la liste des imprimantes, puis ajoutez-la de nouveau avec son adresse.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>L'imprimante USB est introuvable. Vérifiez qu'elle est branchée et allumée.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>L'imprimante est d'un autre modèle que celui choisi. Veuillez choisir son modèle avant d'imprimer.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>L'impression en réplication demande le même matériau dans les deux cartouches.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>Ce fichier G-code demande un autre matériau que le %1 de la cartouche de l'imprimante. Veuillez changer la cartouche.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>Une cartouche nécessaire à l'impression n'a pas été détectée. Veuillez l'insérer et réessayer.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>Le matériau d'une cartouche diffère de celui des réglages d'impression. Veuillez changer la cartouche ou les réglages.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>Le plateau d'impression est vide et propre.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>L'imprimante ne peut pas accepter de tâche dans son état actuel. Veuillez vérifier l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>L'imprimante n'est pas prête. Veuillez vérifier l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>L'imprimante ne répond pas. Vérifiez qu'elle est allumée et connectée au réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>L'imprimante doit mettre son plateau à niveau avant d'imprimer. Veuillez le faire sur l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>L'imprimante doit calibrer ses buses avant d'imprimer. Veuillez les calibrer sur l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Cet ordinateur n'est relié à aucun réseau.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>Une tâche d'impression est en cours d'envoi. Veuillez attendre qu'elle soit terminée.</translation>
    </message>
    <message>
        <source>MainMsg_checkingPrinter</source>
        <translation>Vérification de l'imprimante...</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>Le fichier G-code a été enregistré.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>Veuillez d'abord sélectionner un modèle.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>Certaines parois du modèle sont plus fines que ce que la buse peut imprimer. Elles risquent de manquer ou d'être fragiles.</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>Le modèle comporte des surplombs qui risquent d'être mal imprimés sans support. Pensez à activer le support.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>Ne plus afficher cet avertissement</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>Le trajet du radeau est très court : le radeau risque de mal adhérer au plateau. Pensez à une bordure ou à une marge de radeau plus grande.</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>Les avis par e-mail et la webcam ne sont pas disponibles pour une impression depuis un fichier G-code enregistré.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>Voulez-vous enregistrer le fichier G-code ?</translation>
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
        <translation>Cartouche</translation>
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
        <translation>Enregistrer le G-code</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>Ouvrir un G-code</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 et %2 ne peuvent pas être imprimés ensemble. Choisissez un autre matériau pour l'une des cartouches.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>L'impression de %1 avec %2 est difficile et peut échouer. Le découpage continue.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Unchanged</source>
        <translation>Les fichiers déjà présents sont inchangés.</translation>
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
    <message>
        <source>Saving G-code..</source>
        <translation>Enregistrement du G-code..</translation>
    </message>
    <message>
        <source>Saving model..</source>
        <translation>Enregistrement du modèle..</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>La version n'a pas pu être vérifiée. Vérifiez la connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>Le service de version n’a donné aucune version pour ce programme. Réessayez plus tard.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>Une nouvelle version (%1) est disponible. Ouvrir la page de téléchargement ?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>Vous utilisez la dernière version.</translation>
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
        <source>SelectModelMsg_damaged</source>
        <translation>Aucun modèle d'imprimante n'est installé ici. Ces dossiers de modèle d'imprimante sont endommagés (avec le fichier illisible) : %1</translation>
    </message>
    <message>
        <source>SelectModelMsg_noFolder</source>
        <translation>Aucun modèle d'imprimante n'est installé ici : %1 ne contient aucun dossier de modèle d'imprimante.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>SelectModelMsg_damagedOne</source>
        <translation>Aucun modèle d&apos;imprimante n&apos;est installé ici. Ce dossier de modèle d&apos;imprimante est endommagé (avec le fichier illisible) : %1</translation>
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
<context>
    <name>Viewer</name>
    <message>
        <source>ViewerMsg_zeroLayerHeight</source>
        <translation>La hauteur de couche du profil est 0. Choisissez une hauteur de couche supérieure à 0 pour modifier les supports.</translation>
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
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>Hauteur de chaque couche imprimée. Des couches plus fines donnent une surface plus fine mais allongent l&apos;impression. Commun à toutes les cartouches.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Température de la buse</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>Température de la buse pendant l&apos;impression avec cette cartouche.</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>Température du plateau chauffant. Commune à toutes les cartouches.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Densité de remplissage (%)</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>Part de l&apos;intérieur du modèle qui est remplie : 0 % le laisse creux, 100 % le remplit entièrement.</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filament</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>Matériau du filament de cette cartouche.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>Diamètre (mm)</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>Diamètre du filament. À modifier seulement pour un filament d&apos;une autre marque.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>Compensation du débit (%)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>Multiplie la quantité de matière extrudée. 100 % extrude la quantité calculée.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>Épaisseur de paroi (mm)</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>Épaisseur des parois extérieures ; elle fixe le nombre de lignes de paroi.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>Épaisseur dessous/dessus (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>Épaisseur des couches pleines au dessous et au dessus du modèle.</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>Hauteur de la première couche. Une première couche plus épaisse adhère mieux au plateau. Commune à toutes les cartouches.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>Largeur de ligne 1re couche (%)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>Largeur de ligne de la première couche par rapport à la largeur normale. Commune à toutes les cartouches.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>Combing de rétraction</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>Garde les déplacements à l&apos;intérieur du modèle pour éviter rétractions et fils. Commun à toutes les cartouches.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Sans peau</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Motif de remplissage</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>Motif des lignes de remplissage à l&apos;intérieur du modèle.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentrique</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Cristal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Cristal (2)</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>Chevauchement (%)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>Chevauchement du remplissage sur les parois, en part de la largeur de ligne.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>Dessus plein</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>Imprime les couches du dessus pleines.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>Dessous plein</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>Imprime les couches du dessous pleines.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>Remplissage avant paroi</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>Imprime le remplissage d&apos;une couche avant ses parois.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>Contour de peau</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>Imprime un contour autour des zones pleines du dessus et du dessous.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Type de peau</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>Motif des couches pleines du dessus et du dessous.</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>Qualité / Remplissage</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>Vitesse d&apos;impression (mm/s)</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>Vitesse de la buse pendant l&apos;impression.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>Vitesse de déplacement (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>Vitesse des déplacements sans impression.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>Vitesse première couche (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>Vitesse de la première couche. Une première couche lente adhère mieux.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>Vitesse de remplissage (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>Vitesse des lignes de remplissage.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>Dessus/dessous (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>Vitesse des couches pleines du dessus et du dessous.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>Paroi extérieure (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>Vitesse de la paroi extérieure. Plus lent donne une surface plus lisse.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>Paroi intérieure (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>Vitesse des parois intérieures.</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Rétraction</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>Activer la rétraction</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>Retire le filament avant les déplacements pour éviter les coulures.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>Vitesse (mm/s)</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>Vitesse de retrait du filament.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>Longueur (mm)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>Longueur de filament retirée.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>Déplacement minimal (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>Plus court déplacement avec rétraction.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>Extrusion min. avant rétraction (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>Filament à extruder entre deux rétractions.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>Levée Z à la rétraction (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>Lève la buse de cette hauteur pendant les déplacements après une rétraction.</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refroidissement</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>Vitesse normale du ventilateur (%)</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>Vitesse du ventilateur pour les couches normales.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>Vitesse maximale du ventilateur (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>Vitesse du ventilateur pour les couches imprimées en temps minimal.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>Hauteur à vitesse normale (mm)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>Hauteur à partir de laquelle le ventilateur tourne à vitesse normale.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>Activer le ventilateur</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>Met le ventilateur en marche pendant l&apos;impression.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>Temps minimal par couche (s)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>Chaque couche dure au moins ce temps pour pouvoir refroidir.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>Vitesse minimale (mm/s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>Le temps minimal par couche ne ralentit jamais l&apos;impression en dessous de cette vitesse.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>Abaisser le plateau</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>Abaisse le plateau pendant qu&apos;une couche refroidit.</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>Rétraction / Refroidissement</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>Rétraction / Reprise</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>Longueur de rétraction (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>Filament retiré au passage à l&apos;autre cartouche.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>Vitesse de rétraction (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>Vitesse de rétraction au changement de cartouche.</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>Abaisse le plateau de cette distance au changement de cartouche. Commun à toutes les cartouches.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>Position de reprise supplémentaire (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>Filament supplémentaire poussé (ou retenu sous 0) à la reprise de la cartouche.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>Vitesse de reprise supplémentaire (mm/s)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>Vitesse du mouvement de reprise supplémentaire.</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>Température de veille / Préchauffage</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>Activer la température de veille</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>Laisse la buse inactive refroidir à sa température de veille.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>Température de veille en service</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>Température de la buse inactive pendant que l&apos;autre cartouche imprime.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>Température de veille initiale</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>Température de la buse avant sa première impression.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>Activer le préchauffage</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>Chauffe la buse inactive avant sa prochaine utilisation.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>Seuil de préchauffage (s)</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>Délai avant la prochaine utilisation où la buse inactive commence à chauffer.</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>Multibuse</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Tour d&apos;essuyage</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Activer la tour d&apos;essuyage</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>Imprime une tour sur laquelle la buse est nettoyée après chaque changement de cartouche.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>Position de la tour</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>Emplacement de la tour sur le plateau.</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Arrière gauche</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>Arrière centre</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Arrière droite</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>Milieu gauche</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>Milieu droite</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Avant gauche</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>Avant centre</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Avant droite</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>Densité de la tour (%)</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>Densité de remplissage de la tour.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>Marge du radeau de la tour (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>Marge du radeau sous la tour.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>Cartouche extérieure</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>Cartouche qui imprime la partie extérieure de la tour.</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Cartouche(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Cartouche(2)</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>Base de la tour (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>Longueur du côté de la base de la tour.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>Tour extérieure (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>Longueur du côté de la partie extérieure de la tour.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>Cartouche intérieure</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>Cartouche qui imprime la partie intérieure de la tour ; toujours l&apos;autre.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>Tour intérieure (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>Longueur du côté de la partie intérieure de la tour.</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>Correction des défauts</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>Contour extérieur en spirale</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>N&apos;imprime que la paroi extérieure en une spirale montante (mode vase).</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>Suivre la surface seule</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>Imprime la surface du maillage en une seule paroi, sans remplissage.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>Mode de combinaison A</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>Fusionne les parties du modèle qui se chevauchent.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>Mode de combinaison B</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>Fusionne les parties qui se chevauchent en gardant leurs trous.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>Fermer les faces ouvertes</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>Ferme les trous de la surface du modèle.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>Couture étendue</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>Tente plus fortement de relier les bords ouverts du modèle. Lent.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Température du plateau</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>Hauteur de couche (mm)</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>Épaisseur 1re couche (mm)</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>Abaisser le plateau (mm)</translation>
    </message>
    <message>
        <source>SettingMsgA</source>
        <translation>Ce diamètre diffère de celui du filament du fabricant. À n&apos;utiliser qu&apos;avec un filament de ce diamètre.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>Cette température de buse est hors de la plage recommandée pour le matériau.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Cette valeur dépasse la valeur recommandée ; la première couche risque de ne pas adhérer au plateau.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtMost</source>
        <translation>Le découpage refuse cette valeur : elle doit valoir au plus %1.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtLeast</source>
        <translation>Le découpage refuse cette valeur : elle doit valoir au moins %1.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAbove</source>
        <translation>Le découpage refuse cette valeur : elle doit être supérieure à %1.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedOutsideRange</source>
        <translation>Le découpage refuse cette valeur : elle doit être comprise entre %1 et %2, la plage que donne son profil.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNoNumber</source>
        <translation>Le découpage refuse cette valeur : son profil ne contient ici aucun nombre utilisable.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNotWhole</source>
        <translation>Le découpage refuse cette valeur : son profil contient ici « %1 », alors qu’un nombre entier est attendu.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>Les dimensions de la tour d&apos;essuyage ne conviennent pas : la base doit dépasser la partie extérieure, et la partie intérieure être plus petite que l&apos;extérieure, de cinq largeurs de ligne de chaque côté.</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>Ce profil n&apos;est pas dans la liste et ne peut pas être choisi.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Placement</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>Où les supports sont imprimés sous les surplombs.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Depuis le plateau</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Motif du support</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>Motif des lignes de support.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>Distance X/Y (mm)</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>Écart horizontal entre le support et le modèle.</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>Remplissage (%)</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>Densité du support.</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Distance Z (mm)</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>Écart vertical entre le support et le modèle, pour un retrait facile.</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>Angle de surplomb (°)</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>Les surplombs plus raides que cet angle reçoivent un support.</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>Interface de support</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>Imprime des couches denses entre le support et le modèle.</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>Expansion horizontale (mm)</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>Élargit le support de cette distance de chaque côté.</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>Nombre de couches d&apos;interface</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>Nombre de couches d&apos;interface denses.</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>Motif d&apos;interface</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>Motif des couches d&apos;interface.</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentrique</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Adhérence au plateau</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>Type d&apos;adhérence</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>Ce qui est imprimé autour ou sous le modèle pour qu&apos;il adhère au plateau.</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>Jupe</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Radeau</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>Marge supplémentaire (mm)</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>Débord du radeau autour du modèle.</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>Épaisseur de la base (mm)</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>Épaisseur de la couche de base du radeau.</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>Espacement des lignes (mm)</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>Distance entre les lignes de la base du radeau.</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>Largeur de ligne de base (mm)</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>Largeur des lignes de la base du radeau.</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>Activer le contrôle de température</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>Contrôle la température du plateau pendant l&apos;impression du radeau.</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>Vitesse de base (mm/s)</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>Vitesse de la couche de base du radeau.</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>Espace d&apos;air (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>Écart entre le radeau et le modèle.</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>Épaisseur d&apos;interface (mm)</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>Épaisseur de la couche d&apos;interface du radeau.</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>Espace d&apos;air première couche (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>Écart supplémentaire entre le radeau et la première couche, pour un retrait facile.</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>Largeur de ligne d&apos;interface (mm)</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>Largeur des lignes de la couche d&apos;interface.</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>Activer l&apos;inclinaison</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>Incline le bord du radeau.</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>Vitesse d&apos;interface (mm/s)</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>Vitesse de la couche d&apos;interface du radeau.</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>Activer le retrait du contour</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>Décale vers l&apos;intérieur le contour des couches supérieures du radeau.</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>Nombre de couches de surface</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>Nombre de couches sur le dessus du radeau.</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>Retrait du contour (0–1 mm)</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>Distance du retrait du contour.</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>Épaisseur de surface (mm)</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>Épaisseur de chaque couche de surface du radeau.</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>Largeur de ligne de surface (mm)</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>Largeur des lignes des couches de surface.</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>Vitesse de surface (mm/s)</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>Vitesse des couches de surface du radeau.</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>Nombre de lignes de bordure</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>Nombre de lignes de bordure autour de la première couche.</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>Nombre de lignes de jupe</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>Nombre de lignes de jupe autour du modèle.</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>Longueur minimale de jupe (mm)</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>La jupe reçoit des lignes jusqu&apos;à atteindre cette longueur.</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>Écart de la jupe (mm)</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>Distance entre la jupe et le modèle.</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Cet espace d&apos;air dépasse la valeur recommandée pour le matériau ; le modèle risque de ne pas adhérer au radeau.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>Sans radeau, le modèle risque de mal adhérer au plateau.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimiser l'orientation d'impression</translation>
    </message>
    <message>
        <source>A : Thin Region</source>
        <translation>A : Zones minces</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : Surface en surplomb  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : Quantité de support    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PrintOptimum</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>Calcul de l'orientation d'impression..</translation>
    </message>
</context>
<context>
    <name>VolumeAnalysis</name>
    <message>
        <source>Calculating..</source>
        <translation>Calcul en cours..</translation>
    </message>
    <message>
        <source>Calculating Thickness..</source>
        <translation>Calcul de l'épaisseur..</translation>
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
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>Épaisseur min.</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Surplomb</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>Afficher les surplombs</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>%1 is developed by %2.</source>
        <translation>%1, conçu par %2.</translation>
    </message>
    <message>
        <source>2016-2026 %1. All rights reserved.</source>
        <translation>2016-2026 %1. Droits réservés.</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>Souris / Raccourcis clavier</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vue</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>Touche + souris</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Molette</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>Double clic gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Maj + droit</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + gauche</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Supoort Edit</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>Zoome la caméra</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>Cadre la caméra sur le modèle</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>Fait pivoter la caméra</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>Déplace la caméra</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>Ajoute du support sur le plan d'édition</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>Retire le support du plan d'édition</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>Affiche le maillage</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>Supprime le modèle sélectionné</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>Fusionne les modèles sélectionnés</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>Sépare le modèle fusionné</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>Monte le plan d'édition des supports</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>Descend le plan d'édition des supports</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>Monte le curseur des couches</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>Descend le curseur des couches</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advance Mode</source>
        <translation>Mode avancé</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>Liste des cartouches</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Réglages du profil</translation>
    </message>
    <message>
        <source>msg_profileFileMissing</source>
        <translation>Le fichier du profil « %1 » n'a pas pu être lu. La cartouche affiche maintenant les valeurs par défaut.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Le fichier du profil est introuvable ou illisible :</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Easy Mode</source>
        <translation>Mode simple</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>Profil d'impression rapide</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Rapide - qualité basse</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Vitesse normale - qualité normale</translation>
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
        <source>fast_mode_tooltip</source>
        <translation>Couches plus épaisses et vitesses plus élevées : l'impression est plus rapide, les couches restent visibles.</translation>
    </message>
    <message>
        <source>normal_mode_tooltip</source>
        <translation>Couches et vitesses équilibrées pour les impressions courantes.</translation>
    </message>
    <message>
        <source>silent_mode_tooltip</source>
        <translation>Vitesses réduites et ventilateurs plus silencieux pour imprimer près des personnes.</translation>
    </message>
    <message>
        <source>fine_mode_tooltip</source>
        <translation>Couches fines à vitesse réduite pour les détails fins ; l'impression dure plus longtemps.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>Cartouche n° 1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>Cartouche n° 2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Adhérence au plateau</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartouche n°</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Touchant le plateau</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Partout</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Motif du support</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Densité de remplissage (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Motif de remplissage</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concentrique</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>Cristal (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>Cristal (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Tour d&apos;essuyage</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Activer la tour d&apos;essuyage</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>Cartouche extérieure n°</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>Cartouche intérieure n°</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Cartouche(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Cartouche(2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>Le fichier de préréglage du matériau de cette cartouche n'a pas pu être lu. La cartouche garde son profil précédent.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>Choisir la cartouche</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>Toutes les cartouches</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>Préparation de la tâche d'impression...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>La tâche d'impression n'a pas pu être préparée ou l'imprimante est injoignable. Vérifiez le modèle et la connexion de l'imprimante, puis réessayez.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>Une cartouche ne contient pas assez de filament pour cette tâche. Voulez-vous imprimer quand même ?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>Envoi de la tâche d'impression à l'imprimante...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>L'envoi de la tâche d'impression a échoué. Vérifiez la connexion de l'imprimante, puis réessayez.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>La tâche d'impression a été annulée.</translation>
    </message>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>En attente de l'imprimante pour la suite de la tâche. Appuyez sur Annuler pour arrêter la tâche.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>L'imprimante a reçu toute la tâche et est encore en train de la lire. En attente jusqu'à ce qu'elle en ait lu la fin. Si vous appuyez sur Annuler, l'imprimante risque de ne pas lire la fin de la tâche.</translation>
    </message>
    <message>
        <source>PrintMsg_cancelledWhileReading</source>
        <translation>La tâche d'impression a été annulée alors que l'imprimante la lisait encore. L'imprimante n'a peut-être pas lu la fin de la tâche.</translation>
    </message>
    <message>
        <source>PrintMsg_printerResetAtEnd</source>
        <translation>La tâche d'impression a été envoyée, mais l'imprimante a interrompu la connexion à la fin ; elle n'a peut-être pas reçu toute la tâche. Vérifiez l'imprimante avant de renvoyer la tâche.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>La tâche d'impression a été envoyée à l'imprimante.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>L'imprimante USB est introuvable. Vérifiez qu'elle est branchée et allumée.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>La tâche d'impression dépasse la mémoire libre de l'imprimante.</translation>
    </message>
    <message>
        <source>PrintMsg_fileUnreadable</source>
        <translation>Le fichier G-code de la tâche d'impression est illisible. Rien n'a été envoyé à l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Cet ordinateur n'est connecté à aucun réseau.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>L'imprimante n'est pas prête à imprimer. Vérifiez l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>L'imprimante ne répond pas. Vérifiez qu'elle est allumée et connectée au réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>L'imprimante ne peut pas accepter de tâche dans son état actuel. Vérifiez l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>L'imprimante doit être mise à niveau avant d'imprimer. Mettez le plateau à niveau sur l'imprimante.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>L'imprimante doit calibrer ses buses avant d'imprimer. Calibrez les buses sur l'imprimante.</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Veuillez saisir votre mot de passe.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>Voulez-vous lancer l'impression ?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>Cette imprimante utilise l'impression sécurisée. Saisissez le mot de passe de l'imprimante.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>Le mot de passe est incorrect. Vérifiez-le et réessayez.</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>Sélectionnez le profil à modifier.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>Sélectionnez un seul profil à modifier.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>Le fichier du profil n'a pas pu être supprimé :</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>La liste des profils personnalisés n'a pas pu être lue. Elle reste inchangée :</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>La liste des profils personnalisés n'a pas pu être enregistrée :</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Le fichier du profil est introuvable ou illisible :</translation>
    </message>
    <message>
        <source>Custom Profile List</source>
        <translation>Liste des profils personnalisés</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>Modifier le profil personnalisé</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>Le profil n'a pas pu être enregistré :</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>Nouveau profil personnalisé</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>Profil exporté</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>Choisir un profil</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>Un nom de profil ne peut contenir ni &lt; &gt; | \ / " * ? [ ] : ni de saut de ligne, ni être fait uniquement de points.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>Un nom de profil compte au plus 30 caractères.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>Une description compte au plus 300 caractères.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>Saisissez un nom pour le profil.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>Un profil portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>Le fichier du profil source est introuvable.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>Le fichier du profil n'a pas pu être créé.</translation>
    </message>
    <message>
        <source>msgErrrFailOpenList</source>
        <translation>La liste des profils personnalisés n'a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>La liste des profils personnalisés est endommagée ; elle reste inchangée.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>La liste des profils personnalisés n'a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Start G-code</source>
        <translation>G-code de début</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>G-code de fin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>G-code de début / de fin</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Printer Model</source>
        <translation>Modèle d'imprimante</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>Nombre de buses</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>Commande de l'imprimante</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>Plateau chauffant</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>Centre de la machine en (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>Volume d'impression</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>Largeur maximale (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>Profondeur maximale (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>Hauteur maximale (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>Envoi d'e-mails</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>Adresses des destinataires</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>Nombre de contrôles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>Indique si l'imprimante chauffe son plateau ; fixé par le modèle.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>Place l'origine des coordonnées au centre du plateau.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>Adresses e-mail, séparées par « ; », qui reçoivent des images de l'impression, et nombre de contrôles envoyés.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>Les réglages du modèle d'imprimante n'ont pas pu être chargés.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>Avec l'origine au centre, le G-code produit pour cette imprimante utilise d'autres coordonnées. Ne modifiez ce réglage que si votre imprimante l'exige.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>Une adresse e-mail n'est pas valide. Séparez plusieurs adresses par « ; ».</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>Les destinataires des e-mails ont été modifiés. Ils servent dès le prochain découpage.</translation>
    </message>
    <message>
        <source>Printer Setting</source>
        <translation>Réglages de l'imprimante</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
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
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Position d'origine</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>Axe X (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Axe Y (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Axe Z (°)</translation>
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
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Orientation d'origine</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Poser à plat</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Échelle X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Échelle Z</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>Taille X (mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Taille Y (mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Taille Z (mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>Échelle uniforme</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Taille maximale</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Échelle d'origine</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>Les modèles sélectionnés n'ont pas la même échelle. Sélectionnez des modèles de même échelle pour les redimensionner ensemble.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>Répartition égale</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>Les changements de couche déjà définis seront remplacés. Continuer ?</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>Une autre ligne utilise déjà cette couche. Choisissez une autre couche.</translation>
    </message>
    <message>
        <source>ColoredLayer_zeroLayerHeight</source>
        <translation>La hauteur de couche du profil est 0. Choisissez une hauteur de couche supérieure à 0 pour changer de cartouche ou faire une pause par couche.</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Selected model will be copied.</source>
        <translation>Le modèle sélectionné sera copié.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Nombre de copies</translation>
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
    <name>MyPrinters</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>Ajouter une imprimante réseau</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>Ajouter une imprimante locale</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Mes imprimantes</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>Cette imprimante figure déjà dans votre liste.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>Veuillez choisir une imprimante.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>Votre liste d'imprimantes n'a pas pu être lue. Elle a été conservée sous %1 et une nouvelle liste a été enregistrée.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>L'imprimante %1 (%2) de votre liste n'a pas pu être lue et n'est pas affichée ; l'enregistrement de la liste la supprime. Vos autres imprimantes sont listées comme avant.</translation>
    </message>
    <message>
        <source>MyPrintersMsgE</source>
        <translation>Cette imprimante ne peut pas être ajoutée : la liste des imprimantes ne peut pas contenir l'adresse ou le modèle qu'elle indique.</translation>
    </message>
</context>
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>Trouver une imprimante par adresse IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>Saisissez l'adresse IP de l'imprimante</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>Veuillez remplir les quatre parties de l'adresse IP.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>Chaque partie de l'adresse IP doit être un nombre de 0 à 255.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_leadingZero</source>
        <translation>Une partie de l'adresse IP ne doit pas commencer par 0, sauf si elle vaut 0 : écrivez 13, et non 013.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>Aucune imprimante ne répond à cette adresse IP. Vérifiez l'adresse et que l'imprimante est allumée.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>L'appareil à cette adresse IP n'est pas une imprimante 3D prise en charge.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>Cet ordinateur n'est connecté à aucun réseau.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_asking</source>
        <translation>Interrogation de l'imprimante à l'adresse %1...</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_noAnswer</source>
        <translation>L'imprimante à cette adresse IP ne répond pas. Vérifiez qu'elle est allumée et prête, puis réessayez.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 n'a pas encore de réglages pour ce modèle d'imprimante. Voulez-vous ouvrir la page de téléchargement de la dernière version ?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>Ajouter mon imprimante</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Trouver une imprimante par adresse IP</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>Veuillez choisir une imprimante dans la liste.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>Cet ordinateur n'est connecté à aucun réseau.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsg_noneFound</source>
        <translation>Aucune imprimante n'a été trouvée.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 n'a pas encore de réglages pour ce modèle d'imprimante. Voulez-vous ouvrir la page de téléchargement de la dernière version ?</translation>
    </message>
</context>
<context>
    <name>transferFile</name>
    <message>
        <source>Generating </source>
        <translation>Génération </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sending..</source>
        <translation>Envoi..</translation>
    </message>
    <message>
        <source>File sending...</source>
        <translation>Envoi du fichier...</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>Informations sur les cartouches</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>Utiliser une couleur personnalisée</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>Choisir une cartouche</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Maillage</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartouche</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>Aucun modèle chargé.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Status Monitor</source>
        <translation>Suivi de l&apos;état</translation>
    </message>
    <message>
        <source>Error Monitor</source>
        <translation>Suivi des erreurs</translation>
    </message>
    <message>
        <source>Mode Setting</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Convert to *.bin file</source>
        <translation>Convertir en fichier *.bin</translation>
    </message>
    <message>
        <source>A conversion is already running.</source>
        <translation>Une conversion est déjà en cours.</translation>
    </message>
    <message>
        <source>%1 completed the conversion.</source>
        <translation>%1 a terminé la conversion.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>Échec de %1 : %2</translation>
    </message>
    <message>
        <source>Select a g-code file to transform</source>
        <translation>Choisissez le fichier G-code à convertir</translation>
    </message>
    <message>
        <source>G-code type(*.gcode)</source>
        <translation>G-code (*.gcode)</translation>
    </message>
    <message>
        <source>it could not be started.</source>
        <translation>il n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>it did not finish in time.</source>
        <translation>il ne s&apos;est pas terminé à temps.</translation>
    </message>
    <message>
        <source>it did not exit normally.</source>
        <translation>il ne s&apos;est pas terminé normalement.</translation>
    </message>
    <message>
        <source>it ended with exit code %1.</source>
        <translation>il s&apos;est terminé avec le code %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>Aucune imprimante n&apos;est choisie.</translation>
    </message>
    <message>
        <source>Select a bin file to send to Zefta</source>
        <translation>Choisissez le fichier bin à envoyer à Zefta</translation>
    </message>
    <message>
        <source>Binary File (*.bin)</source>
        <translation>Fichier binaire (*.bin)</translation>
    </message>
    <message>
        <source>Select a model file to open</source>
        <translation>Choisissez le fichier à ouvrir</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binaire (*.bin)</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Slicing..</source>
        <translation>Découpage en cours..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>Génération des polygones..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>Génération des parois..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>Génération des surfaces pleines..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>ProcessorMsgB</source>
        <translation>Les réglages désignent une cartouche que cette imprimante ne possède pas. Choisissez l'une des cartouches de l'imprimante pour les modèles, le support et l'adhérence, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>ProcessorMsgA</source>
        <translation>Le modèle, sa jupe, sa bordure ou son radeau, ou la tour d'essuyage dépasse du plateau. Rapprochez les modèles du centre du plateau ou réduisez l'adhérence, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>ProcessorMsg_SettingOffPlate</source>
        <translation>Les modèles sont sur le plateau, mais avec %1, ce qui est imprimé autour d'eux dépasse du plateau. Modifiez ce réglage ou rapprochez les modèles du centre du plateau, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>ProcessorMsg_TooTall</source>
        <translation>Le modèle, radeau compris, est plus haut que ce que cette imprimante peut imprimer. Réduisez l'échelle du modèle ou posez-le sur un côté moins haut, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>ProcessorMsg_LargerThanPlate</source>
        <translation>Les modèles sont plus larges ou plus profonds que le plateau. Réduisez leur échelle ou découpez-en moins à la fois, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>ProcessorMsg_NothingPrinted</source>
        <translation>Aucune partie des modèles ne serait imprimée : leurs parois sont plus fines qu'une ligne, ou leur surface est ouverte, si bien qu'aucune couche n'entoure quoi que ce soit. Réparez le modèle, épaississez-le ou choisissez une ligne plus fine, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>ProcessorMsg_OutOfMemory</source>
        <translation>La mémoire ne suffit pas pour découper ces modèles. Fermez d'autres programmes, ou découpez moins de modèles ou des modèles plus petits, puis relancez le découpage.</translation>
    </message>
    <message>
        <source>Generating GCode..</source>
        <translation>Génération du G-code..</translation>
    </message>
    <message>
        <source>ProcessorMsg_GCodeNotWritten</source>
        <translation>Le fichier G-code n'a pas pu être écrit dans le dossier de données. Vérifiez qu'il reste de la place sur le disque et que le dossier de données est accessible en écriture, puis relancez le découpage.</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>FileCause_PermissionDenied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>FileCause_NoSpace</source>
        <translation>plus d&apos;espace libre sur le disque</translation>
    </message>
    <message>
        <source>FileCause_TooManyOpenFiles</source>
        <translation>trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>FileCause_ReadOnly</source>
        <translation>système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>FileCause_IsFolder</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>FileCause_NoFolder</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>FileCause_LinkLoop</source>
        <translation>les liens tournent en rond ou sont trop nombreux</translation>
    </message>
    <message>
        <source>FileCause_NameTooLong</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <source>FileCause_TooLarge</source>
        <translation>le fichier est trop volumineux pour ce disque</translation>
    </message>
    <message>
        <source>FileCause_DiskError</source>
        <translation>le disque n&apos;a pas pu être lu ou écrit</translation>
    </message>
    <message>
        <source>FileCause_ForeignLink</source>
        <translation>ce nom est un lien créé par un autre utilisateur dans un dossier partagé ; il n&apos;est pas suivi</translation>
    </message>
    <message>
        <source>FileCause_InUse</source>
        <translation>le fichier est en cours d&apos;utilisation : un autre enregistrement l&apos;écrit</translation>
    </message>
    <message>
        <source>FileCause_SameFile</source>
        <translation>un autre fichier de cet enregistrement mène au même fichier</translation>
    </message>
    <message>
        <source>FileCause_NotAFile</source>
        <translation>ce nom désigne un fichier spécial (comme un tube), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>FileCause_HeldElsewhere</source>
        <translation>un autre programme tient le fichier verrouillé (il le lit ou l&apos;écrit peut-être)</translation>
    </message>
    <message>
        <source>FileCause_OtherFile</source>
        <translation>le fichier sur lequel on vous a interrogé n&apos;est plus sous ce nom : enregistrez de nouveau pour être interrogé sur ce qui s&apos;y trouve maintenant</translation>
    </message>
    <message>
        <source>FileCause_Changed</source>
        <translation>le fichier a été modifié après qu&apos;on vous a interrogé à son sujet : enregistrez de nouveau pour être interrogé sur le fichier tel qu&apos;il est maintenant</translation>
    </message>
    <message>
        <source>FileCause_Other</source>
        <translation>erreur système %1</translation>
    </message>
    <message>
        <source>FileMsg_ReplacedBefore</source>
        <translation>Ces fichiers avaient déjà été remplacés par les nouveaux :
%1
Les autres fichiers gardent leur contenu précédent.</translation>
    </message>
    <message>
        <source>FileCause_NameTaken</source>
        <translation>un autre programme a créé un fichier sous ce nom après le début de l&apos;enregistrement : enregistrez de nouveau pour être interrogé sur son remplacement</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>Chargement du fichier..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>Traitement..</translation>
    </message>
    <message>
        <source>ModelMsg_LineTooLong</source>
        <translation>une ligne dépasse %1 octets, le maximum que ce programme lit</translation>
    </message>
    <message>
        <source>ModelMsg_BadCoordinate</source>
        <translation>la coordonnée (%1, %2, %3) n&apos;est pas un nombre ou dépasse %4 mm</translation>
    </message>
    <message>
        <source>ModelMsg_NoFile</source>
        <translation>aucun fichier indiqué</translation>
    </message>
    <message>
        <source>ModelMsg_CannotOpen</source>
        <translation>impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>ModelMsg_NotAFile</source>
        <translation>%1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>ModelMsg_Empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <source>ModelMsg_UnknownFormat</source>
        <translation>%1 n&apos;est pas un fichier STL, PLY, OBJ ou AMF</translation>
    </message>
    <message>
        <source>ModelMsg_NoMemory</source>
        <translation>mémoire insuffisante pour lire %1</translation>
    </message>
    <message>
        <source>ModelMsg_Cancelled</source>
        <translation>chargement annulé</translation>
    </message>
    <message>
        <source>ModelMsg_NoTriangles</source>
        <translation>le fichier ne contient aucun triangle</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooLarge</source>
        <translation>le texte AMF dépasse %1, le maximum que ce programme lit</translation>
    </message>
    <message>
        <source>ModelMsg_CannotRead</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <source>ModelMsg_ZipNoModel</source>
        <translation>l&apos;archive zip ne contient aucun fichier de modèle</translation>
    </message>
    <message>
        <source>ModelMsg_NotAmfOrZip</source>
        <translation>%1 n&apos;est ni un texte AMF ni une archive zip lisible</translation>
    </message>
    <message>
        <source>ModelMsg_ZipDamaged</source>
        <translation>l&apos;archive zip est endommagée</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEncrypted</source>
        <translation>%1 dans l&apos;archive zip est chiffré</translation>
    </message>
    <message>
        <source>ModelMsg_ZipMethod</source>
        <translation>%1 dans l&apos;archive zip ne peut pas être décompressé (méthode %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipTooLarge</source>
        <translation>%1 dans l&apos;archive zip dépasse %2 une fois décompressé, le maximum que ce programme lit</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEntryDamaged</source>
        <translation>%1 dans l&apos;archive zip est endommagé (erreur %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipChecksum</source>
        <translation>%1 dans l&apos;archive zip est endommagé (somme de contrôle)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooDeep</source>
        <translation>le texte AMF imbrique ses éléments sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>ModelMsg_AmfObjectEmpty</source>
        <translation>l&apos;objet AMF %1 ne contient aucun triangle</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNotXml</source>
        <translation>le texte AMF n&apos;est pas du XML bien formé (ligne %1, colonne %2)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoMemory</source>
        <translation>mémoire insuffisante pour analyser le texte AMF</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoObject</source>
        <translation>le texte AMF ne contient aucun objet</translation>
    </message>
    <message>
        <source>ModelMsg_AmfBadCorner</source>
        <translation>objet AMF %1, le triangle %2 désigne le sommet %3, mais l&apos;objet a %4 sommets</translation>
    </message>
    <message>
        <source>ModelMsg_AmfCornerNotNumber</source>
        <translation>objet AMF %1, le triangle %2 désigne un sommet qui n&apos;est pas un nombre ; l&apos;objet a %3 sommets</translation>
    </message>
    <message>
        <source>ModelMsg_ObjBadCorner</source>
        <translation>ligne %1, le coin de face %2 ne désigne aucun point (il y en a %3)</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoEndHeader</source>
        <translation>l&apos;en-tête PLY n&apos;a pas de ligne end_header</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoElements</source>
        <translation>le fichier PLY n&apos;a pas d&apos;élément vertex ou face</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNegativeCount</source>
        <translation>l&apos;élément PLY %1 a un nombre négatif</translation>
    </message>
    <message>
        <source>ModelMsg_PlyUnknownType</source>
        <translation>la propriété PLY %1 a un type que ce lecteur ne connaît pas</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoProperties</source>
        <translation>élément PLY vertex ou face sans propriétés</translation>
    </message>
    <message>
        <source>ModelMsg_PlyCountTooLarge</source>
        <translation>l&apos;en-tête PLY annonce %1 sommets et %2 faces, plus que le fichier n&apos;en contient</translation>
    </message>
    <message>
        <source>ModelMsg_PlyTruncated</source>
        <translation>les données PLY s&apos;arrêtent avant que tous les éléments annoncés soient lus</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadList</source>
        <translation>liste PLY de %1 entrées</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadCorner</source>
        <translation>la face %1 renvoie au sommet %2, mais il y en a %3</translation>
    </message>
    <message>
        <source>ModelMsg_PlyLinesMissing</source>
        <translation>les données PLY s&apos;arrêtent après %1 des %2 lignes %3</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewValues</source>
        <translation>le sommet PLY %1 a %2 valeurs, moins que ses %3 propriétés</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewCorners</source>
        <translation>la face PLY %1 désigne moins que ses %2 sommets</translation>
    </message>
    <message>
        <source>ModelMsg_StlTooShort</source>
        <translation>trop court pour un STL binaire (%1 octets)</translation>
    </message>
    <message>
        <source>ModelMsg_StlEndsEarly</source>
        <translation>le STL binaire s&apos;arrête après %1 des %2 triangles annoncés par son en-tête</translation>
    </message>
    <message>
        <source>ModelMsg_ReadStopped</source>
        <translation>la lecture de %1 s&apos;est arrêtée après %2 de ses %3 octets</translation>
    </message>
</context>
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>ProfileControl</name>
    <message>
        <source>ProfileMsg_ImportNotProfile</source>
        <translation>%1 n'est pas un fichier de profil : il ne donne aucun réglage de profil. Le profil utilisé a été conservé.</translation>
    </message>
    <message>
        <source>ProfileMsg_ImportBadValue</source>
        <translation>Le profil %1 n'a pas été importé : son réglage %2 vaut %3, valeur inutilisable pour une impression. Le profil utilisé a été conservé.</translation>
    </message>
    <message>
        <source>ProfileMsg_NoEndCode</source>
        <translation>Le fichier %1 ne donne pas de code de fin. Une impression sans lui laisserait les chauffages et les moteurs allumés ; le modèle d&apos;imprimante n&apos;a donc pas été chargé.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadGCodeLine</source>
        <translation>Le fichier %1 contient la ligne « %2 », qu&apos;une imprimante ne peut pas exécuter comme prévu : une commande qui déplace la tête, fixe une position ou une température n&apos;a pas son nombre. Le modèle d&apos;imprimante n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>ProfileMsg_GCodeLineTooLong</source>
        <translation>Le fichier %1 contient une ligne de plus de %2 caractères, bien plus qu&apos;aucune ligne de G-code n&apos;en demande : « %3 ». Le modèle d&apos;imprimante n&apos;a pas été chargé.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLong</source>
        <translation>Le réglage %2 dans %1 dépasse %3 caractères, bien plus qu&apos;aucun réglage n&apos;en demande. Le fichier n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>ProfileMsg_FileNotRead</source>
        <translation>Le fichier %1 n'a pas pu être lu. Les profils sont restés tels quels.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadMachineFile</source>
        <translation>Le fichier d'imprimante %1 n'indique pas un nombre de cartouches utilisable. Les profils sont restés tels quels.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailed</source>
        <translation>Le profil n'a pas pu être enregistré dans %1.</translation>
    </message>
    <message>
        <source>ProfileMsg_KeysMissing</source>
        <translation>Le profil %1 ne donne pas de valeur pour %2, qui n'ont pas de valeur par défaut. Les profils sont restés tels quels.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadModelName</source>
        <translation>Le nom de modèle d'imprimante %1 n'est pas un nom de dossier des modèles installés. Les profils sont restés tels quels.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailedCause</source>
        <translation>Le profil n&apos;a pas pu être enregistré (%2) :
%1</translation>
    </message>
</context>
<context>
    <name>ProfileCheck</name>
    <message>
        <source>ProfileMsg_ProgramSettings</source>
        <translation>les réglages actuels</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueOutsideRange</source>
        <translation>Le réglage %1 dans %2 vaut %3, hors de la plage de %4 à %5 indiquée à côté.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotFinite</source>
        <translation>Le réglage %1 dans %2 vaut %3, ce qui n'est pas un nombre fini.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLarge</source>
        <translation>Le réglage %1 dans %2 vaut %3 ; aucun réglage ne peut dépasser %4 en valeur absolue.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueBelowMinimum</source>
        <translation>Le réglage %1 dans %2 vaut %3 ; il doit valoir au moins %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFile</source>
        <translation>Aucun champ n'affiche ce réglage : corrigez-le dans ce fichier, ou importez un profil qui donne une valeur utilisable.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInSettings</source>
        <translation>Corrigez-le dans les réglages avancés de la cartouche %1.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFileHeadless</source>
        <translation>Corrigez-le dans ce fichier, ou indiquez un profil qui donne une valeur utilisable.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotAboveMinimum</source>
        <translation>Le réglage %1 dans %2 vaut %3 ; il doit être supérieur à %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotNumber</source>
        <translation>Le réglage %1 dans %2 est écrit « %3 », ce qui n'est pas un nombre.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveMaximum</source>
        <translation>Le réglage %1 dans %2 vaut %3 ; il doit valoir au plus %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveSetting</source>
        <translation>Le réglage %1 dans %2 vaut %3 ; il doit valoir au plus %4, la valeur de %5.</translation>
    </message>
    <message>
        <source>ProfileMsg_SlicingStopped</source>
        <translation>Le découpage est arrêté.</translation>
    </message>
    <message>
        <source>ProfileMsg_SupportEditingStopped</source>
        <translation>L'édition des supports n'a pas été ouverte.</translation>
    </message>
    <message>
        <source>ProfileMsg_LayerChangesStopped</source>
        <translation>Le panneau Teinte couche n'a pas été ouvert.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNoneOfChoices</source>
        <translation>Le réglage %1 dans %2 vaut %3, ce qui n&apos;est aucun de ses choix : %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotWhole</source>
        <translation>Le réglage %1 dans %2 est écrit « %3 » ; il doit être un nombre entier.</translation>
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
        <translation>En attente de l'imprimante pour la suite de la tâche. Appuyez sur Ctrl+C pour arrêter la tâche.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>L'imprimante a reçu toute la tâche et est encore en train de la lire. En attente jusqu'à ce qu'elle en ait lu la fin. Si vous appuyez sur Ctrl+C, l'imprimante risque de ne pas lire la fin de la tâche.</translation>
    </message>
</context>
</TS>
