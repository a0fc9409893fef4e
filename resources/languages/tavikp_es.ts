<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>tavikP</name>
    <message>
        <source>MainMsg_SaveGCode_Fail</source>
        <translation>No se pudo escribir el archivo G-code (%2):
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_Unchanged</source>
        <translation>El archivo que ya existía conserva su contenido anterior.</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NotRestored</source>
        <translation>No se pudo restaurar el contenido anterior de este archivo (%2):
%1
Se conserva una copia en:
%3</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NoSource</source>
        <translation>No hay ningún G-code laminado que guardar. Vuelva a laminar los modelos y luego guarde.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_Fail</source>
        <translation>No se pudo leer el archivo G-code %1. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_NoMoves</source>
        <translation>El archivo %1 no contiene movimientos de G-code que mostrar. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 y %2 no se pueden imprimir juntos. Elija otro material para uno de los cartuchos.</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>Imprimir %1 junto con %2 es difícil y puede fallar. El laminado continúa.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsDamaged</source>
        <translation>No se pudo leer el archivo de configuración; se ha conservado como «%1». El programa se inicia con la configuración predeterminada.</translation>
    </message>
    <message>
        <source>MainMsg_SettingsNotWritable</source>
        <translation>No se puede escribir el archivo de configuración %1, así que no se podría conservar ninguna elección hecha en el programa. Haga que esa ruta sea un archivo con permiso de escritura (o quite lo que haya en ella) y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>El modelo de impresora «%1» está incompleto: falta su archivo de configuración de la máquina. Vuelva a elegir el modelo de impresora.</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderNoPrinterList</source>
        <translation>El modelo de impresora «%1» está incompleto: falta su lista de impresoras (list.ini) o está vacía. Vuelva a elegir el modelo de impresora.</translation>
    </message>
    <message>
        <source>MainMsgR</source>
        <translation>¿Desea salir del programa?</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>Modo de impresión duplicada</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Rápido - baja calidad</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - calidad normal</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silencioso - calidad normal</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Lento - alta calidad</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Modo sencillo</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>¿Cambiar al modo sencillo? Cada cartucho recibirá el perfil predefinido de su material para el modo sencillo.</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>¿Cambiar al modo avanzado? Se cargarán sus últimos perfiles avanzados.</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>Se ha cambiado el modo de configuración.</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>¿Restablecer los valores originales del perfil de cada cartucho?</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>Se han restablecido los perfiles.</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>Este perfil no se puede usar con este cartucho: no es un archivo de perfil o su material no se puede elegir en este modelo de impresora.</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>Se ha importado el perfil.</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>MainMsg_ResetFailed</source>
        <translation>No se pudieron restablecer los perfiles; siguen sin cambios.</translation>
    </message>
    <message>
        <source>MainMsg_ModelNotChanged</source>
        <translation>No se pudieron cargar los perfiles del modelo de impresora %1. Se sigue usando el modelo de impresora %2.</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>Se ha exportado el perfil.</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>Color&lt;br/&gt;capa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>Abrir modelo 3D</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>Guardar modelo 3D como</translation>
    </message>
    <message>
        <source>MainMsg_LoadModel_Fail</source>
        <translation>No se pudo cargar «%1»: %2</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>El modelo mide más de 500 mm. Se reducirá para que quepa en el área de impresión.</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>El modelo mide menos de 5 mm. ¿Se dibujó en pulgadas? Elija Sí para ampliarlo 25,4 veces.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>No hay ningún modelo que guardar.</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>Un modelo está fuera del área de impresión. Muévalo primero hacia dentro.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>Se ha guardado el modelo.</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>No se pudo guardar el modelo. No se pudo escribir este archivo (%2):
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceOne</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceMany</source>
        <translation>Estos archivos ya existen:
%1
¿Desea reemplazarlos?</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>Cargue primero un modelo.</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>Abra un archivo de modelo antes de imprimir.</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>Este archivo G-code no se generó para la %1. Lamine el modelo para esta impresora.</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>No hay ninguna impresora elegida. Elija una impresora en la lista de impresoras.</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>La página web de la impresora solo está disponible para impresoras de red.</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>La impresora %1 (%2) no responde. Compruebe que esté encendida y conectada a la red.</translation>
    </message>
    <message>
        <source>MainMsg_addressUnusable</source>
        <translation>La dirección %2 de la impresora %1 no se puede usar: cada parte debe ser un número de 0 a 255 sin ceros a la izquierda. Quite la impresora de la lista de impresoras y vuelva a añadirla con su dirección.</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>No se encontró la impresora USB. Compruebe que esté conectada y encendida.</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>La impresora es de un modelo distinto del elegido. Elija su modelo antes de imprimir.</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>La impresión duplicada requiere el mismo material en ambos cartuchos.</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>Este archivo G-code requiere un material distinto del %1 que hay en el cartucho de la impresora. Cambie el cartucho.</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>No se detectó un cartucho que la impresión necesita. Insértelo y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>El material de un cartucho no coincide con el de los ajustes de impresión. Cambie el cartucho o los ajustes.</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>La placa de impresión está vacía y limpia.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>La impresora no puede aceptar un trabajo en su estado actual. Revise la impresora.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>La impresora no está lista para imprimir. Revise la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>La impresora no responde. Compruebe que está encendida y conectada a la red, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>La impresora necesita nivelar la cama antes de imprimir. Nivele la cama en la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>La impresora necesita calibrar las boquillas antes de imprimir. Calibre las boquillas en la impresora.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Este equipo no está conectado a ninguna red.</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>Se está enviando un trabajo de impresión. Espere a que termine.</translation>
    </message>
    <message>
        <source>MainMsg_checkingPrinter</source>
        <translation>Comprobando la impresora...</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>Se ha guardado el archivo G-code.</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>Seleccione primero un modelo.</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>Algunas paredes del modelo son más delgadas de lo que la boquilla puede imprimir. Pueden faltar o quedar débiles en la pieza impresa.</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>El modelo tiene voladizos que pueden imprimirse mal sin soporte. Considere activar el soporte.</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>No volver a mostrar esta advertencia</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>El recorrido de la balsa es muy corto, por lo que la balsa podría no adherirse a la placa de impresión. Considere usar un borde o un margen de balsa mayor.</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>Los avisos por correo electrónico y la cámara web no están disponibles al imprimir desde un archivo G-code guardado.</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>¿Desea guardar el archivo G-code?</translation>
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
        <translation>Cartucho</translation>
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
        <translation>Guardar G-code</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>Abrir G-code</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Unchanged</source>
        <translation>Los archivos que ya estaban en el disco no se han modificado.</translation>
    </message>
</context>
<context>
    <name>ProfileControl</name>
    <message>
        <source>ProfileMsg_ImportNotProfile</source>
        <translation>%1 no es un archivo de perfil: no contiene ningún ajuste de perfil. Se ha conservado el perfil en uso.</translation>
    </message>
    <message>
        <source>ProfileMsg_ImportBadValue</source>
        <translation>No se ha importado el perfil %1: su ajuste %2 vale %3, un valor con el que no se puede imprimir. Se ha conservado el perfil en uso.</translation>
    </message>
    <message>
        <source>ProfileMsg_FileNotRead</source>
        <translation>No se pudo leer el archivo %1. Los perfiles se han dejado como estaban.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadMachineFile</source>
        <translation>El archivo de impresora %1 no indica un número de cartuchos válido. Los perfiles se han dejado como estaban.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailed</source>
        <translation>No se pudo escribir el perfil en %1.</translation>
    </message>
    <message>
        <source>ProfileMsg_NoEndCode</source>
        <translation>El archivo %1 no contiene código final. Un trabajo sin él dejaría encendidos los calentadores y los motores, por lo que no se ha cargado el modelo de impresora.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadGCodeLine</source>
        <translation>El archivo %1 contiene la línea «%2», que una impresora no puede ejecutar como se pretende: a una orden que mueve el cabezal, fija una posición o una temperatura le falta un número. No se ha cargado el modelo de impresora.</translation>
    </message>
    <message>
        <source>ProfileMsg_GCodeLineTooLong</source>
        <translation>El archivo %1 contiene una línea de más de %2 caracteres, mucho más de lo que necesita cualquier línea de G-code: «%3». No se ha cargado el modelo de impresora.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLong</source>
        <translation>El ajuste %2 de %1 tiene más de %3 caracteres, mucho más de lo que necesita cualquier ajuste. No se ha leído el archivo.</translation>
    </message>
    <message>
        <source>ProfileMsg_KeysMissing</source>
        <translation>El perfil %1 no da ningún valor para %2, que no tienen valores predeterminados integrados. Los perfiles se han dejado como estaban.</translation>
    </message>
    <message>
        <source>ProfileMsg_BadModelName</source>
        <translation>El nombre de modelo de impresora %1 no es el nombre de ninguna carpeta de los modelos de impresora instalados. Los perfiles se han dejado como estaban.</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailedCause</source>
        <translation>No se pudo escribir el perfil (%2):
%1</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>FileCause_PermissionDenied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>FileCause_NoSpace</source>
        <translation>no queda espacio en el disco</translation>
    </message>
    <message>
        <source>FileCause_TooManyOpenFiles</source>
        <translation>demasiados archivos abiertos</translation>
    </message>
    <message>
        <source>FileCause_ReadOnly</source>
        <translation>sistema de archivos de solo lectura</translation>
    </message>
    <message>
        <source>FileCause_IsFolder</source>
        <translation>una carpeta tiene este nombre</translation>
    </message>
    <message>
        <source>FileCause_NoFolder</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>FileCause_LinkLoop</source>
        <translation>los enlaces forman un ciclo o son demasiados</translation>
    </message>
    <message>
        <source>FileCause_NameTooLong</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>FileCause_TooLarge</source>
        <translation>el archivo es demasiado grande para este disco</translation>
    </message>
    <message>
        <source>FileCause_DiskError</source>
        <translation>no se pudo leer ni escribir el disco</translation>
    </message>
    <message>
        <source>FileCause_ForeignLink</source>
        <translation>el nombre es un enlace que otro usuario creó en una carpeta compartida; no se sigue</translation>
    </message>
    <message>
        <source>FileCause_InUse</source>
        <translation>el archivo está en uso: otro guardado lo está escribiendo</translation>
    </message>
    <message>
        <source>FileCause_SameFile</source>
        <translation>otro archivo de este guardado lleva al mismo archivo</translation>
    </message>
    <message>
        <source>FileCause_NotAFile</source>
        <translation>el nombre es de un archivo especial (como una tubería), no de un archivo normal</translation>
    </message>
    <message>
        <source>FileCause_HeldElsewhere</source>
        <translation>otro programa mantiene el archivo bloqueado (puede estar leyéndolo o escribiéndolo)</translation>
    </message>
    <message>
        <source>FileCause_OtherFile</source>
        <translation>el archivo por el que se le preguntó ya no está con este nombre: guarde de nuevo para que se le pregunte por lo que hay ahora</translation>
    </message>
    <message>
        <source>FileCause_Changed</source>
        <translation>el archivo se modificó después de que se le preguntara por él: guarde de nuevo para que se le pregunte por el archivo tal como está ahora</translation>
    </message>
    <message>
        <source>FileCause_Other</source>
        <translation>error del sistema %1</translation>
    </message>
    <message>
        <source>FileMsg_ReplacedBefore</source>
        <translation>Estos archivos ya se habían sustituido por los nuevos:
%1
Los demás archivos conservan su contenido anterior.</translation>
    </message>
    <message>
        <source>FileCause_NameTaken</source>
        <translation>otro programa creó un archivo con este nombre después de empezar a guardar: guarde de nuevo para que se le pregunte si desea reemplazarlo</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>Cargando archivo..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>Procesando..</translation>
    </message>
    <message>
        <source>ModelMsg_LineTooLong</source>
        <translation>una línea tiene más de %1 bytes, el máximo que lee este programa</translation>
    </message>
    <message>
        <source>ModelMsg_BadCoordinate</source>
        <translation>la coordenada (%1, %2, %3) no es un número o supera %4 mm</translation>
    </message>
    <message>
        <source>ModelMsg_NoFile</source>
        <translation>no se indicó ningún archivo</translation>
    </message>
    <message>
        <source>ModelMsg_CannotOpen</source>
        <translation>no se puede abrir %1</translation>
    </message>
    <message>
        <source>ModelMsg_NotAFile</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>ModelMsg_Empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>ModelMsg_UnknownFormat</source>
        <translation>%1 no es un archivo STL, PLY, OBJ ni AMF</translation>
    </message>
    <message>
        <source>ModelMsg_NoMemory</source>
        <translation>no hay memoria suficiente para leer %1</translation>
    </message>
    <message>
        <source>ModelMsg_Cancelled</source>
        <translation>carga cancelada</translation>
    </message>
    <message>
        <source>ModelMsg_NoTriangles</source>
        <translation>el archivo no contiene triángulos</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooLarge</source>
        <translation>el texto AMF supera %1, el máximo que lee este programa</translation>
    </message>
    <message>
        <source>ModelMsg_CannotRead</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <source>ModelMsg_ZipNoModel</source>
        <translation>el archivo zip no contiene ningún archivo de modelo</translation>
    </message>
    <message>
        <source>ModelMsg_NotAmfOrZip</source>
        <translation>%1 no es texto AMF ni un archivo zip legible</translation>
    </message>
    <message>
        <source>ModelMsg_ZipDamaged</source>
        <translation>el archivo zip está dañado</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEncrypted</source>
        <translation>%1 del archivo zip está cifrado</translation>
    </message>
    <message>
        <source>ModelMsg_ZipMethod</source>
        <translation>%1 del archivo zip no se puede descomprimir (método %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipTooLarge</source>
        <translation>%1 del archivo zip ocupa más de %2 al descomprimirse, el máximo que lee este programa</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEntryDamaged</source>
        <translation>%1 del archivo zip está dañado (error %2)</translation>
    </message>
    <message>
        <source>ModelMsg_ZipChecksum</source>
        <translation>%1 del archivo zip está dañado (suma de comprobación)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooDeep</source>
        <translation>el texto AMF anida sus elementos a más de %1 niveles</translation>
    </message>
    <message>
        <source>ModelMsg_AmfObjectEmpty</source>
        <translation>el objeto AMF %1 no contiene triángulos</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNotXml</source>
        <translation>el texto AMF no es XML bien formado (línea %1, columna %2)</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoMemory</source>
        <translation>no hay memoria suficiente para analizar el texto AMF</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoObject</source>
        <translation>el texto AMF no contiene ningún objeto</translation>
    </message>
    <message>
        <source>ModelMsg_AmfBadCorner</source>
        <translation>objeto AMF %1, el triángulo %2 nombra el vértice %3, pero el objeto tiene %4 vértices</translation>
    </message>
    <message>
        <source>ModelMsg_AmfCornerNotNumber</source>
        <translation>objeto AMF %1, el triángulo %2 nombra un vértice que no es un número; el objeto tiene %3 vértices</translation>
    </message>
    <message>
        <source>ModelMsg_ObjBadCorner</source>
        <translation>línea %1, la esquina de cara %2 no nombra ningún punto (hay %3)</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoEndHeader</source>
        <translation>la cabecera PLY no tiene línea end_header</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoElements</source>
        <translation>el archivo PLY no tiene elemento vertex o face</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNegativeCount</source>
        <translation>el elemento PLY %1 tiene un número negativo</translation>
    </message>
    <message>
        <source>ModelMsg_PlyUnknownType</source>
        <translation>la propiedad PLY %1 tiene un tipo que este lector no conoce</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoProperties</source>
        <translation>elemento PLY vertex o face sin propiedades</translation>
    </message>
    <message>
        <source>ModelMsg_PlyCountTooLarge</source>
        <translation>la cabecera PLY anuncia %1 vértices y %2 caras, más de las que contiene el archivo</translation>
    </message>
    <message>
        <source>ModelMsg_PlyTruncated</source>
        <translation>los datos PLY terminan antes de leer todos los elementos anunciados</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadList</source>
        <translation>lista PLY de %1 entradas</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadCorner</source>
        <translation>la cara %1 hace referencia al vértice %2, pero hay %3</translation>
    </message>
    <message>
        <source>ModelMsg_PlyLinesMissing</source>
        <translation>los datos PLY terminan tras %1 de %2 líneas %3</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewValues</source>
        <translation>el vértice PLY %1 tiene %2 valores, menos que sus %3 propiedades</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewCorners</source>
        <translation>la cara PLY %1 nombra menos de sus %2 esquinas</translation>
    </message>
    <message>
        <source>ModelMsg_StlTooShort</source>
        <translation>demasiado corto para un STL binario (%1 bytes)</translation>
    </message>
    <message>
        <source>ModelMsg_StlEndsEarly</source>
        <translation>el STL binario termina tras %1 de los %2 triángulos que anuncia su cabecera</translation>
    </message>
    <message>
        <source>ModelMsg_ReadStopped</source>
        <translation>la lectura de %1 se detuvo tras %2 de sus %3 bytes</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Slicing..</source>
        <translation>Laminando..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>Generando polígonos..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>Generando perímetros..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>Generando piel..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>ProcessorMsgB</source>
        <translation>Los ajustes indican un cartucho que esta impresora no tiene. Elija uno de los cartuchos de la impresora para los modelos, el soporte y la adherencia, y vuelva a laminar.</translation>
    </message>
    <message>
        <source>ProcessorMsgA</source>
        <translation>El modelo, su falda, borde o balsa, o la torre de purga sobrepasan la placa de impresión. Acerque los modelos al centro de la placa o reduzca la adherencia, y vuelva a laminar.</translation>
    </message>
    <message>
        <source>ProcessorMsg_SettingOffPlate</source>
        <translation>Los modelos están sobre la placa de impresión, pero con %1, lo que se imprime a su alrededor sobrepasa la placa. Cambie ese ajuste o acerque los modelos al centro de la placa, y vuelva a laminar.</translation>
    </message>
    <message>
        <source>ProcessorMsg_TooTall</source>
        <translation>El modelo, con su balsa, es más alto de lo que esta impresora puede imprimir. Reduzca la escala del modelo o apóyelo sobre un lado más bajo, y vuelva a laminar.</translation>
    </message>
    <message>
        <source>ProcessorMsg_LargerThanPlate</source>
        <translation>Los modelos son más anchos o más profundos que la placa de impresión. Reduzca su escala o lamine menos modelos a la vez, y vuelva a laminar.</translation>
    </message>
    <message>
        <source>ProcessorMsg_NothingPrinted</source>
        <translation>No se imprimiría nada de los modelos: sus paredes son más delgadas que una línea, o su superficie está abierta de modo que ninguna capa encierra nada. Repare el modelo, hágalo más grueso o elija una línea más fina, y vuelva a laminar.</translation>
    </message>
    <message>
        <source>ProcessorMsg_OutOfMemory</source>
        <translation>No hay memoria suficiente para laminar estos modelos. Cierre otros programas o lamine menos modelos o modelos más pequeños, y vuelva a laminar.</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Generating GCode..</source>
        <translation>Generando G-code..</translation>
    </message>
    <message>
        <source>ProcessorMsg_GCodeNotWritten</source>
        <translation>No se pudo escribir el archivo G-code en la carpeta de datos. Compruebe que el disco tenga espacio libre y que se pueda escribir en la carpeta de datos, y vuelva a laminar.</translation>
    </message>
</context>
<context>
    <name>ProfileCheck</name>
    <message>
        <source>ProfileMsg_ProgramSettings</source>
        <translation>los ajustes actuales</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueOutsideRange</source>
        <translation>El ajuste %1 en %2 vale %3, fuera del intervalo de %4 a %5 indicado junto a él.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotFinite</source>
        <translation>El ajuste %1 en %2 vale %3, que no es un número finito.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLarge</source>
        <translation>El ajuste %1 en %2 vale %3; ningún ajuste puede superar %4 en magnitud.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueBelowMinimum</source>
        <translation>El ajuste %1 en %2 vale %3; debe ser como mínimo %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFile</source>
        <translation>Ningún campo muestra este ajuste: corríjalo en ese archivo o importe un perfil que dé un valor utilizable.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInSettings</source>
        <translation>Corríjalo en los ajustes avanzados del cartucho %1.</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFileHeadless</source>
        <translation>Corríjalo en ese archivo o indique un perfil que dé un valor utilizable.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotAboveMinimum</source>
        <translation>El ajuste %1 en %2 vale %3; debe ser mayor que %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotNumber</source>
        <translation>El ajuste %1 en %2 está escrito como «%3», que no es un número.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveMaximum</source>
        <translation>El ajuste %1 en %2 vale %3; debe ser como máximo %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveSetting</source>
        <translation>El ajuste %1 en %2 vale %3; debe ser como máximo %4, el valor de %5.</translation>
    </message>
    <message>
        <source>ProfileMsg_SlicingStopped</source>
        <translation>Se ha detenido el laminado.</translation>
    </message>
    <message>
        <source>ProfileMsg_SupportEditingStopped</source>
        <translation>No se ha abierto la edición de soportes.</translation>
    </message>
    <message>
        <source>ProfileMsg_LayerChangesStopped</source>
        <translation>No se ha abierto el panel Color capa.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNoneOfChoices</source>
        <translation>El ajuste %1 en %2 vale %3, que no es ninguna de sus opciones: %4.</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotWhole</source>
        <translation>El ajuste %1 en %2 está escrito como «%3»; debe ser un número entero.</translation>
    </message>
    <message>
        <source>ProfileMsg_ChoiceSeparator</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>Buscar impresora por dirección IP</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>Escriba la IP de la impresora</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>Complete las cuatro partes de la dirección IP.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>Cada parte de la dirección IP debe ser un número de 0 a 255.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_leadingZero</source>
        <translation>Una parte de la dirección IP no puede empezar por 0, salvo que sea 0: escriba 13, no 013.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>Ninguna impresora responde en esta dirección IP. Compruebe la dirección y que la impresora esté encendida.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>El dispositivo de esta dirección IP no es una impresora 3D compatible.</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>Este equipo no está conectado a ninguna red.</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_asking</source>
        <translation>Consultando la impresora en %1...</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_noAnswer</source>
        <translation>La impresora de esta dirección IP no responde. Compruebe que está encendida y lista, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 aún no tiene ajustes para este modelo de impresora. ¿Desea abrir la página de descarga de la última versión?</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>Agregar mi impresora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Buscar impresora por dirección IP</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>Elija una impresora de la lista.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>Este equipo no está conectado a ninguna red.</translation>
    </message>
    <message>
        <source>AddMyPrinterMsg_noneFound</source>
        <translation>No se ha encontrado ninguna impresora.</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 aún no tiene ajustes para este modelo de impresora. ¿Desea abrir la página de descarga de la última versión?</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>Información de los cartuchos</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>Usar color personalizado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>Lista de perfiles personalizados</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>Seleccione el perfil que desea editar.</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>Seleccione un solo perfil para editarlo.</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>No se pudo eliminar el archivo del perfil:</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>No se pudo leer la lista de perfiles personalizados. Se ha dejado sin cambios:</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>No se pudo guardar la lista de perfiles personalizados:</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>No se encuentra o no se puede leer el archivo del perfil:</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Start / End G-code</source>
        <translation>G-code inicial / final</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>G-code inicial</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>G-code final</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>%1 is developed by %2.</source>
        <translation>%1, creado por %2.</translation>
    </message>
    <message>
        <source>2016-2026 %1. All rights reserved.</source>
        <translation>2016-2026 %1. Derechos reserv.</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Posición original</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Selected model will be copied.</source>
        <translation>Se copiará el modelo seleccionado.</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>Número de copias</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>Mis impresoras</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>Agregar impresora de red</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>Agregar impresora USB</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>Esta impresora ya está en su lista.</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>Elija una impresora.</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>No se pudo leer su lista de impresoras. Se ha conservado como %1 y se ha guardado una lista nueva.</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>No se ha podido leer la impresora %1 (%2) de su lista y se ha omitido; al guardar la lista se eliminará. Las demás impresoras se muestran como antes.</translation>
    </message>
    <message>
        <source>MyPrintersMsgE</source>
        <translation>No se puede agregar esta impresora: la lista de impresoras no puede guardar la dirección o el modelo que indica.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimizar orientación de impresión</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Easy Mode</source>
        <translation>Modo sencillo</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>Perfil de impresión rápido</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>Rápido - baja calidad</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>Normal - calidad normal</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>Silencioso - calidad normal</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>Lento - alta calidad</translation>
    </message>
    <message>
        <source>fast_mode_tooltip</source>
        <translation>Capas más gruesas y velocidades más altas: la impresión termina antes, con líneas de capa visibles.</translation>
    </message>
    <message>
        <source>normal_mode_tooltip</source>
        <translation>Capas y velocidades equilibradas para las impresiones de cada día.</translation>
    </message>
    <message>
        <source>silent_mode_tooltip</source>
        <translation>Velocidades más bajas y ventiladores más silenciosos para imprimir cerca de personas.</translation>
    </message>
    <message>
        <source>fine_mode_tooltip</source>
        <translation>Capas finas a baja velocidad para detalles finos; la impresión tarda más.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>Cartucho n.º 1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>Cartucho n.º 2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Adherencia a la cama</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartucho n.º</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Solo desde la placa</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>En todas partes</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Patrón de soporte</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Densidad de relleno (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Patrón de relleno</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concéntrico</translation>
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
        <translation>Torre de purga</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Activar torre de purga</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>Cartucho exterior n.º</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>Cartucho interior n.º</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Cartucho(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Cartucho(2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>No se pudo leer el archivo del perfil predefinido para el material de este cartucho. El cartucho conserva su perfil anterior.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Printer Setting</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>Modelo de impresora</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>Número de boquillas</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>Control de la impresora</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>Cama caliente</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>Centro de la máquina en (0, 0)</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>Volumen de impresión</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>Ancho máximo (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>Profundidad máxima (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>Altura máxima (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>Envío por correo electrónico</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>Direcciones de destinatarios</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>Número de comprobaciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>Indica si la impresora calienta su placa de impresión; lo fija el modelo de impresora.</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>Sitúa el origen de coordenadas en el centro de la placa de impresión.</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>Direcciones de correo electrónico, separadas por «;», que reciben imágenes de la impresión, y cuántas comprobaciones se envían.</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>No se pudo cargar la configuración del modelo de impresora.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>Con el origen en el centro, el G-code generado para esta impresora usa otras coordenadas. Cambie esto solo si su impresora lo requiere.</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>Una dirección de correo electrónico no es válida. Separe varias direcciones con «;».</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>Se han cambiado los destinatarios del correo. Se usarán a partir del próximo laminado.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advance Mode</source>
        <translation>Modo avanzado</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>Lista de cartuchos</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>Ajustes del perfil</translation>
    </message>
    <message>
        <source>msg_profileFileMissing</source>
        <translation>No se pudo leer el archivo del perfil «%1». El cartucho muestra ahora los valores predeterminados.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>No se encuentra o no se puede leer el archivo del perfil:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 necesita OpenGL 2.1 o posterior, y este equipo ofrece una versión anterior. Es posible que la vista 3D no funcione.</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>Cargando modelo..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>Guardando G-code..</translation>
    </message>
    <message>
        <source>Saving model..</source>
        <translation>Guardando modelo..</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>Eje X (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Eje Y (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Eje Z (°)</translation>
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
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>Orientación original</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Colocar plano</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Escala Z</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>Tamaño X (mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Tamaño Y (mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Tamaño Z (mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>Tamaño máximo</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>Escala original</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>Los modelos seleccionados tienen escalas distintas. Seleccione modelos con la misma escala para escalarlos juntos.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>Elegir un cartucho</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>Malla</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>No hay ningún modelo cargado.</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>Elegir cartucho</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>Todos los cartuchos</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>SelectModelDialog</source>
        <translation>Modelo de impresora</translation>
    </message>
    <message>
        <source>Select your printer model.</source>
        <translation>Elija el modelo de su impresora.</translation>
    </message>
    <message>
        <source>SelectModelMsg_damaged</source>
        <translation>No hay ningún modelo de impresora instalado aquí. Estas carpetas de modelo de impresora están dañadas (con el archivo que no se puede leer): %1</translation>
    </message>
    <message>
        <source>SelectModelMsg_noFolder</source>
        <translation>No hay ningún modelo de impresora instalado aquí: %1 no contiene ninguna carpeta de modelo de impresora.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>SelectModelMsg_damagedOne</source>
        <translation>No hay ningún modelo de impresora instalado aquí. Esta carpeta de modelo de impresora está dañada (con el archivo que no se puede leer): %1</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>Ratón / Atajos de teclado</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>Mover al centro</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>Eliminar objeto</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>Multiplicar objeto</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>Colocar plano</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>Combinar objetos</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>Separar objetos</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>Eliminar todos los objetos</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>Recargar todos los objetos</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>Eliminar todos los soportes</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>Restablecer todos los soportes</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>Con la configuración actual, el modelo no se puede adaptar al volumen de impresión.</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>Voladizo</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>Mostrar voladizos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>No se pudo verificar la versión. Compruebe la conexión de red y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>El servicio de versiones no indicó ninguna versión para este programa. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>Hay una nueva versión (%1) disponible. ¿Abrir la página de descarga?</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>Está usando la última versión.</translation>
    </message>
</context>
<context>
    <name>tavikPClass</name>
    <message>
        <source>Open 3D model</source>
        <translation>Abrir modelo 3D</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isométrica</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frontal</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Superior</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>Vista normal</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Editar soportes</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>Vista de capas</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>Ver rutas</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>Tamaño del pincel de soporte</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radio&lt;br/&gt;pincel&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>Cambiar de cartucho o pausar la impresión a partir de las capas elegidas</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Layer&lt;br/&gt;Color&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Color&lt;br/&gt;capa&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Load Model</source>
        <translation>Cargar modelo</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>Guardar G-code</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>Modo sencillo</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>G-code inicial / final</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>Mis impresoras</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>Agregar impresora de red</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>Buscar impresora por dirección IP</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>Cargar G-code</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>Agregar impresora USB</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Supervisión web</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>Grosor / voladizo</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>Optimizar orientación</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>Preguntas frecuentes en línea</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>Modo avanzado</translation>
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
        <source>Home</source>
        <translation>Vista inicial</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>Guardar modelo</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>Impresión duplicada</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>Información de los cartuchos</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>Perfiles personalizados</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Restablecer perfil</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>ViewerMsg_zeroLayerHeight</source>
        <translation>La altura de capa del perfil es 0. Establezca una altura de capa mayor que 0 para editar los soportes.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>Altura de cada capa impresa. Las capas más finas dan una superficie más lisa, pero tardan más en imprimirse. Común a todos los cartuchos.</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>Temperatura de la boquilla</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>Temperatura de la boquilla al imprimir con este cartucho.</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>Temperatura de la cama caliente. Común a todos los cartuchos.</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>Densidad de relleno (%)</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>Qué parte del interior del modelo se rellena: 0 % lo deja hueco y 100 % lo rellena por completo.</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>Filamento</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>Material del filamento de este cartucho.</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>Diámetro (mm)</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>Diámetro del filamento. Cámbielo solo si usa un filamento que no sea del fabricante.</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>Compensación de flujo (%)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>Escala la cantidad de material extruido. Con 100 % se extruye la cantidad calculada.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>Grosor de pared (mm)</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>Grosor de las paredes exteriores; determina cuántas líneas de pared se imprimen.</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>Grosor inferior/superior (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>Grosor de las capas sólidas de la base y de la parte superior del modelo.</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>Altura de la primera capa. Una primera capa más gruesa se adhiere mejor a la cama. Común a todos los cartuchos.</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>Ancho de línea de la primera capa (%)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>Ancho de línea de la primera capa respecto al ancho de línea normal. Común a todos los cartuchos.</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>Peinado de desplazamientos</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>Mantiene los desplazamientos dentro del modelo para evitar retracciones e hilos. Común a todos los cartuchos.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>Sin piel</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>Patrón de relleno</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>Patrón de las líneas de relleno dentro del modelo.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concéntrico</translation>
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
        <translation>Superposición del relleno (%)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>Cuánto se superpone el relleno a las paredes, como fracción del ancho de línea.</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>Capas superiores sólidas</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>Imprime sólidas las capas superiores.</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>Capas inferiores sólidas</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>Imprime sólidas las capas inferiores.</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>Relleno antes de paredes</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>Imprime el relleno de una capa antes que sus paredes.</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>Contorno de piel</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>Imprime un contorno alrededor de las zonas sólidas superiores e inferiores.</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>Tipo de piel</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>Patrón de las capas sólidas superiores e inferiores.</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>Calidad / Relleno</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>Velocidad de impresión (mm/s)</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>Velocidad a la que se mueve la boquilla mientras imprime.</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>Desplazamiento (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>Velocidad de los movimientos sin imprimir.</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>Primera capa (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>Velocidad de la primera capa. Una primera capa lenta se adhiere mejor a la cama.</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>Relleno (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>Velocidad de las líneas de relleno.</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>Superior/inferior (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>Velocidad de las capas sólidas superiores e inferiores.</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>Pared exterior (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>Velocidad de la pared más externa. Una velocidad menor da una superficie más lisa.</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>Paredes interiores (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>Velocidad de las paredes interiores.</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retracción</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>Activar retracción</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>Retrae el filamento antes de los desplazamientos para que no gotee.</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>Velocidad (mm/s)</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>Velocidad a la que se retrae el filamento.</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>Longitud (mm)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>Longitud de filamento que se retrae.</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>Desplazamiento mínimo (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>Desplazamiento más corto que provoca una retracción.</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>Extrusión mín. antes de retraer (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>Filamento que debe extruirse entre dos retracciones.</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>Elevación Z al retraer (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>Eleva la boquilla esta altura mientras se desplaza tras una retracción.</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Refrigeración</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>Velocidad normal del ventilador (%)</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>Velocidad del ventilador para las capas normales.</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>Velocidad máxima del ventilador (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>Velocidad del ventilador para las capas que se imprimen en el tiempo mínimo por capa.</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>Altura a velocidad normal (mm)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>Altura a partir de la cual el ventilador gira a su velocidad normal.</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>Activar ventilador</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>Enciende el ventilador de refrigeración durante la impresión.</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>Tiempo mínimo por capa (s)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>Cada capa dura al menos este tiempo para que pueda enfriarse.</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>Velocidad mínima (mm/s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>El tiempo mínimo por capa nunca ralentiza la impresión por debajo de esta velocidad.</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>Descenso de la cama</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>Baja la cama mientras una capa espera a enfriarse.</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>Retracción / Refrigeración</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>Retracción / Reanudación</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>Longitud de retracción (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>Filamento que se retrae cuando la impresora cambia al otro cartucho.</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>Velocidad de retracción (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>Velocidad de la retracción en un cambio de cartucho.</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>Baja la cama esta distancia en un cambio de cartucho. Común a todos los cartuchos.</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>Posición extra al reanudar (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>Filamento extra que se empuja (o, por debajo de 0, se retiene) cuando el cartucho reanuda la impresión.</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>Velocidad extra al reanudar (mm/s)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>Velocidad del movimiento extra al reanudar.</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>Temp. de espera / Precalentamiento</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>Activar temperatura de espera</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>Deja que la boquilla inactiva se enfríe a su temperatura de espera.</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>Temperatura de espera en impresión</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>Temperatura de la boquilla inactiva mientras imprime el otro cartucho.</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>Temperatura de espera inicial</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>Temperatura de la boquilla antes de imprimir por primera vez.</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>Activar precalentamiento</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>Calienta la boquilla inactiva antes de su próximo uso.</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>Umbral de precalentamiento (s)</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>Con cuánta antelación a su próximo uso empieza a calentarse la boquilla inactiva.</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>Multiboquilla</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>Torre de purga</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>Activar torre de purga</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>Imprime una torre sobre la que se limpia la boquilla después de cada cambio de cartucho.</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>Posición de la torre</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>En qué lugar de la cama está la torre.</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>Atrás, izquierda</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>Atrás, centro</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>Atrás, derecha</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>Centro, izquierda</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>Centro, derecha</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>Delante, izquierda</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>Delante, centro</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>Delante, derecha</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>Densidad de la torre (%)</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>Densidad de relleno de la torre.</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>Margen de balsa de la torre (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>Margen de la balsa bajo la torre.</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>Cartucho exterior</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>Cartucho que imprime la parte exterior de la torre.</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>Cartucho(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>Cartucho(2)</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>Base de la torre (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>Longitud del lado de la base de la torre.</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>Parte exterior (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>Longitud del lado de la parte exterior de la torre.</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>Cartucho interior</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>Cartucho que imprime la parte interior de la torre; siempre es el otro.</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>Parte interior (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>Longitud del lado de la parte interior de la torre.</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>Contorno exterior en espiral</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>Imprime solo la pared exterior como una única espiral ascendente (modo jarrón).</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>Seguir solo la superficie</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>Imprime la superficie de la malla como una sola pared, sin relleno.</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>Modo de combinación A</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>Une en una sola las partes superpuestas del modelo.</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>Modo de combinación B</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>Une las partes superpuestas y conserva los huecos de su interior.</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>Cerrar caras abiertas</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>Cierra los huecos de la superficie del modelo en lugar de dejarlos abiertos.</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>Cosido exhaustivo</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>Se esfuerza más en unir los bordes abiertos del modelo. Lento.</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>Temperatura de la cama</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>Altura de capa (mm)</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>Grosor de la primera capa (mm)</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>Descenso de la cama (mm)</translation>
    </message>
    <message>
        <source>SettingMsgA</source>
        <translation>Este diámetro de filamento difiere del filamento del fabricante. Úselo solo con un filamento de ese diámetro.</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>Esta temperatura de boquilla está fuera del intervalo recomendado para el material.</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Este valor es mayor que el recomendado; la primera capa podría no adherirse a la cama.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtMost</source>
        <translation>El laminado rechaza este valor: debe ser como máximo %1.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtLeast</source>
        <translation>El laminado rechaza este valor: debe ser como mínimo %1.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAbove</source>
        <translation>El laminado rechaza este valor: debe ser mayor que %1.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedOutsideRange</source>
        <translation>El laminado rechaza este valor: debe estar entre %1 y %2, el rango que indica su perfil.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNoNumber</source>
        <translation>El laminado rechaza este valor: su perfil no contiene aquí ningún número utilizable.</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNotWhole</source>
        <translation>El laminado rechaza este valor: su perfil contiene aquí «%1», donde va un número entero.</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>Los tamaños de la torre de purga no encajan: la base debe ser mayor que la parte exterior, y la parte interior menor que la exterior, en cinco anchos de línea por cada lado.</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>Este perfil no está en la lista y no se puede elegir.</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>Dónde se imprimen soportes bajo los voladizos.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>Solo desde la placa</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>En todas partes</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>Patrón de soporte</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>Patrón de las líneas de soporte.</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>Distancia X/Y (mm)</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>Separación horizontal entre el soporte y el modelo.</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>Relleno (%)</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>Densidad del soporte.</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Distancia Z (mm)</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>Separación vertical entre el soporte y el modelo, para retirarlo con facilidad.</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>Ángulo de voladizo (°)</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>Los voladizos más inclinados que este ángulo reciben soporte.</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>Interfaz de soporte</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>Imprime capas densas entre el soporte y el modelo.</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>Expansión horizontal (mm)</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>Ensancha el soporte esta distancia por cada lado.</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>Número de capas de interfaz</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>Número de capas de interfaz densas.</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>Patrón de interfaz</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>Patrón de las capas de interfaz.</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>Concéntrico</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>Adherencia a la cama</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>Tipo de adherencia</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>Lo que se imprime alrededor o debajo del modelo para que se adhiera a la cama.</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>Falda</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>Margen adicional (mm)</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>Cuánto sobresale la balsa alrededor del modelo.</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>Grosor de la base (mm)</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>Grosor de la capa base de la balsa.</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>Separación de líneas (mm)</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>Distancia entre las líneas de la base de la balsa.</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>Ancho de línea de la base (mm)</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>Ancho de las líneas de la base de la balsa.</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>Activar control de temperatura</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>Controla la temperatura de la cama mientras se imprime la balsa.</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>Velocidad de la base (mm/s)</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>Velocidad de la capa base de la balsa.</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>Espacio de aire (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>Separación entre la balsa y el modelo.</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>Grosor de la interfaz (mm)</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>Grosor de la capa de interfaz de la balsa.</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>Espacio de aire en 1.ª capa (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>Separación adicional entre la balsa y la primera capa del modelo, para retirarla con facilidad.</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>Ancho de línea de interfaz (mm)</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>Ancho de las líneas de la capa de interfaz de la balsa.</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>Activar inclinación</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>Inclina el contorno de la balsa.</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>Velocidad de interfaz (mm/s)</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>Velocidad de la capa de interfaz de la balsa.</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>Activar desfase del contorno</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>Desplaza hacia dentro el contorno de las capas superiores de la balsa.</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>Número de capas de superficie</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>Número de capas sobre la balsa.</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>Desfase del contorno (0–1 mm)</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>Distancia del desfase del contorno.</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>Grosor de superficie (mm)</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>Grosor de cada capa de superficie de la balsa.</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>Ancho de línea de superficie (mm)</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>Ancho de las líneas de las capas de superficie de la balsa.</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>Velocidad de superficie (mm/s)</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>Velocidad de las capas de superficie de la balsa.</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>Número de líneas del borde</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>Número de líneas del borde alrededor de la primera capa del modelo.</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>Número de líneas de la falda</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>Número de líneas de falda impresas alrededor del modelo.</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>Longitud mínima de la falda (mm)</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>La falda recibe más líneas hasta alcanzar al menos esta longitud.</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>Distancia de la falda (mm)</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>Distancia entre la falda y el modelo.</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>Este espacio de aire es mayor que el recomendado para el material; el modelo podría no adherirse a la balsa.</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>Sin balsa, el modelo podría no adherirse bien a la cama.</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>A : Thin Region</source>
        <translation>A : Zonas delgadas</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : Superficie en voladizo  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : Cantidad de soporte    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>Analizar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PrintOptimum</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>Calculando la orientación de impresión..</translation>
    </message>
</context>
<context>
    <name>VolumeAnalysis</name>
    <message>
        <source>Calculating..</source>
        <translation>Calculando..</translation>
    </message>
    <message>
        <source>Calculating Thickness..</source>
        <translation>Calculando el grosor..</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>Grosor mín.</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>Grados</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>Tecla + ratón</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>Doble clic izquierdo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Mayús + botón derecho</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + botón izquierdo</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Supoort Edit</source>
        <translation>Editar soportes</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>Acerca o aleja la cámara</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>Encuadra el modelo</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>Gira la cámara</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>Desplaza la cámara</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>Crea soporte en el plano de edición</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>Quita soporte del plano de edición</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>Muestra la malla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>Elimina el modelo seleccionado</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>Combina los modelos seleccionados</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>Separa el modelo combinado</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>Sube el plano de edición</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>Baja el plano de edición</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>Sube la barra de capas</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>Baja la barra de capas</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>Preparando el trabajo de impresión...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>No se pudo preparar el trabajo de impresión o no se pudo contactar con la impresora. Revise el modelo y la conexión de la impresora y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>Un cartucho no tiene suficiente filamento para este trabajo. ¿Desea imprimir de todos modos?</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>Enviando el trabajo de impresión a la impresora...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>No se pudo enviar el trabajo de impresión. Revise la conexión de la impresora y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>Se ha cancelado el trabajo de impresión.</translation>
    </message>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>Esperando a que la impresora acepte más datos del trabajo. Haga clic en Cancelar para detener el trabajo.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>La impresora ha recibido todo el trabajo y aún lo está leyendo. Esperando a que lea el final del trabajo. Si hace clic en Cancelar, es posible que la impresora no lea el final del trabajo.</translation>
    </message>
    <message>
        <source>PrintMsg_cancelledWhileReading</source>
        <translation>El trabajo de impresión se canceló mientras la impresora aún lo leía. Es posible que la impresora no haya leído el final del trabajo.</translation>
    </message>
    <message>
        <source>PrintMsg_printerResetAtEnd</source>
        <translation>Se ha enviado el trabajo de impresión, pero la impresora cortó la conexión al final, por lo que es posible que no lo haya recibido completo. Compruebe la impresora antes de volver a enviar el trabajo.</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>Se ha enviado el trabajo de impresión a la impresora.</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>No se encontró la impresora USB. Compruebe que esté conectada y encendida.</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>El trabajo de impresión ocupa más que la memoria libre de la impresora.</translation>
    </message>
    <message>
        <source>PrintMsg_fileUnreadable</source>
        <translation>No se puede leer el archivo G-code del trabajo de impresión. No se ha enviado nada a la impresora.</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>Este equipo no está conectado a ninguna red.</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>La impresora no está lista para imprimir. Revise la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>La impresora no responde. Compruebe que está encendida y conectada a la red, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>La impresora no puede aceptar un trabajo en su estado actual. Revise la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>La impresora necesita nivelar la cama antes de imprimir. Nivele la cama en la impresora.</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>La impresora necesita calibrar las boquillas antes de imprimir. Calibre las boquillas en la impresora.</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>Escriba su contraseña.</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>¿Desea empezar a imprimir?</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>Esta impresora usa impresión segura. Escriba la contraseña de la impresora.</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>La contraseña no es correcta. Revísela y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>Editar perfil personalizado</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>No se pudo guardar el perfil:</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>Nuevo perfil personalizado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>Perfil exportado</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>Elegir perfil</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>Un nombre de perfil no puede contener &lt; &gt; | \ / " * ? [ ] : ni saltos de línea, ni estar formado solo por puntos.</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>Un nombre de perfil puede tener como máximo 30 caracteres.</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>Una descripción puede tener como máximo 300 caracteres.</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>Escriba un nombre para el perfil.</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>Ya existe un perfil con este nombre.</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>No se encuentra el archivo del perfil de origen.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>No se pudo crear el archivo del perfil.</translation>
    </message>
    <message>
        <source>msgErrrFailOpenList</source>
        <translation>No se pudo abrir la lista de perfiles personalizados.</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>La lista de perfiles personalizados está dañada y se ha dejado sin cambios.</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>No se pudo guardar la lista de perfiles personalizados.</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>Cartucho</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>Repartir por igual</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>Se reemplazarán los cambios de capa hechos hasta ahora. ¿Continuar?</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>Otra fila ya usa esta capa. Elija una capa distinta.</translation>
    </message>
    <message>
        <source>ColoredLayer_zeroLayerHeight</source>
        <translation>La altura de capa del perfil es 0. Establezca una altura de capa mayor que 0 para cambiar de cartucho o hacer pausas por capa.</translation>
    </message>
</context>
<context>
    <name>transferFile</name>
    <message>
        <source>Generating </source>
        <translation>Generando </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sending..</source>
        <translation>Enviando..</translation>
    </message>
    <message>
        <source>File sending...</source>
        <translation>Enviando archivo...</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Status Monitor</source>
        <translation>Monitor de estado</translation>
    </message>
    <message>
        <source>Error Monitor</source>
        <translation>Monitor de errores</translation>
    </message>
    <message>
        <source>Mode Setting</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Convert to *.bin file</source>
        <translation>Convertir a archivo *.bin</translation>
    </message>
    <message>
        <source>A conversion is already running.</source>
        <translation>Ya hay una conversión en curso.</translation>
    </message>
    <message>
        <source>%1 completed the conversion.</source>
        <translation>%1 completó la conversión.</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 falló: %2</translation>
    </message>
    <message>
        <source>Select a g-code file to transform</source>
        <translation>Elija el archivo G-code que desea convertir</translation>
    </message>
    <message>
        <source>G-code type(*.gcode)</source>
        <translation>Archivo G-code (*.gcode)</translation>
    </message>
    <message>
        <source>it could not be started.</source>
        <translation>no se pudo iniciar.</translation>
    </message>
    <message>
        <source>it did not finish in time.</source>
        <translation>no terminó a tiempo.</translation>
    </message>
    <message>
        <source>it did not exit normally.</source>
        <translation>no finalizó con normalidad.</translation>
    </message>
    <message>
        <source>it ended with exit code %1.</source>
        <translation>terminó con el código de salida %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>No se pudo iniciar %1.</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>No hay ninguna impresora elegida.</translation>
    </message>
    <message>
        <source>Select a bin file to send to Zefta</source>
        <translation>Elija el archivo bin que desea enviar a Zefta</translation>
    </message>
    <message>
        <source>Binary File (*.bin)</source>
        <translation>Archivo binario (*.bin)</translation>
    </message>
    <message>
        <source>Select a model file to open</source>
        <translation>Elija el archivo de modelo que desea abrir</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>Binario (*.bin)</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>No se puede leer %1.</translation>
    </message>
</context>
<context>
    <name>printjob</name>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>Esperando a que la impresora acepte más datos del trabajo. Pulse Ctrl-C para detener el trabajo.</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>La impresora ha recibido todo el trabajo y aún lo está leyendo. Esperando a que lea el final del trabajo. Si pulsa Ctrl-C, es posible que la impresora no lea el final del trabajo.</translation>
    </message>
</context>
</TS>
