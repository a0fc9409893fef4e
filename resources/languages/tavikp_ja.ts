<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>commonDialog</name>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>tavikP</name>
    <message>
        <source>MainMsg_SaveGCode_Fail</source>
        <translation>G-code ファイルを書き込めませんでした（%2）：
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_Unchanged</source>
        <translation>既存のファイルは以前の内容のままです。</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NotRestored</source>
        <translation>このファイルの以前の内容を元に戻せませんでした（%2）：
%1
その写しの保存先：
%3</translation>
    </message>
    <message>
        <source>MainMsg_SaveGCode_NoSource</source>
        <translation>保存できるスライス済みの G-code がありません。モデルをもう一度スライスしてから保存してください。</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_Fail</source>
        <translation>G-code ファイル %1 を読み込めませんでした。何も変更されていません。</translation>
    </message>
    <message>
        <source>MainMsg_LoadGCode_NoMoves</source>
        <translation>ファイル %1 には表示できる G-code の移動命令がありません。何も変更されていません。</translation>
    </message>
    <message>
        <source>msg_diffMaterial</source>
        <translation>%1 と %2 は一緒にプリントできません。どちらかのカートリッジで別の材料を選択してください。</translation>
    </message>
    <message>
        <source>msg_difficultCombination</source>
        <translation>%1 と %2 を組み合わせたプリントは難しく、失敗するおそれがあります。スライスは続行します。</translation>
    </message>
    <message>
        <source>MainMsg_SettingsDamaged</source>
        <translation>設定ファイルを読み込めなかったため、「%1」という名前で残してあります。プログラムは既定の設定で起動します。</translation>
    </message>
    <message>
        <source>MainMsg_SettingsNotWritable</source>
        <translation>設定ファイル %1 に書き込めないため、プログラムで選択した内容を保存できません。このパスを書き込み可能なファイルにして（またはそこにあるものを削除して）から、プログラムを再起動してください。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderBroken</source>
        <translation>プリンターモデル「%1」は不完全です。マシン設定ファイルがありません。プリンターモデルをもう一度選択してください。</translation>
    </message>
    <message>
        <source>MainMsg_ModelFolderNoPrinterList</source>
        <translation>プリンターモデル「%1」は不完全です。プリンター一覧（list.ini）がないか、空です。プリンターモデルをもう一度選択してください。</translation>
    </message>
    <message>
        <source>MainMsgR</source>
        <translation>プログラムを終了しますか？</translation>
    </message>
    <message>
        <source>Replication Print Mode</source>
        <translation>複製プリントモード</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>高速 - 低品質プリント</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>標準速度 - 標準品質プリント</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>静音 - 標準品質プリント</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>低速 - 高品質プリント</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>かんたんモード</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToEasy</source>
        <translation>かんたんモードに切り替えますか？各カートリッジには、その材料のかんたんモード用プリセットが適用されます。</translation>
    </message>
    <message>
        <source>MainMsg_ModeChange_ToAdvanced</source>
        <translation>詳細モードに切り替えますか？前回使用した詳細モードのプロファイルが読み込まれます。</translation>
    </message>
    <message>
        <source>MainMsgE</source>
        <translation>設定モードを変更しました。</translation>
    </message>
    <message>
        <source>MainMsgM</source>
        <translation>すべてのカートリッジのプロファイルを初期値に戻しますか？</translation>
    </message>
    <message>
        <source>MainMsgC</source>
        <translation>プロファイルをリセットしました。</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>プロファイルのインポート</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotSupportedProfile</source>
        <translation>このプロファイルはこのカートリッジには使用できません。プロファイルファイルではないか、その材料がこのプリンターモデルでは選択できません。</translation>
    </message>
    <message>
        <source>MainMsgN</source>
        <translation>プロファイルをインポートしました。</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>プロファイルのエクスポート</translation>
    </message>
    <message>
        <source>MainMsg_ResetFailed</source>
        <translation>プロファイルをリセットできませんでした。プロファイルは変更されていません。</translation>
    </message>
    <message>
        <source>MainMsg_ModelNotChanged</source>
        <translation>プリンターモデル %1 のプロファイルを読み込めませんでした。引き続きプリンターモデル %2 を使用します。</translation>
    </message>
    <message>
        <source>MainMsgO</source>
        <translation>プロファイルをエクスポートしました。</translation>
    </message>
    <message>
        <source>Layer Color</source>
        <translation>層別&lt;br/&gt;カラー</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Open 3D model</source>
        <translation>3D モデルを開く</translation>
    </message>
    <message>
        <source>Save 3D model as</source>
        <translation>名前を付けて 3D モデルを保存</translation>
    </message>
    <message>
        <source>MainMsg_LoadModel_Fail</source>
        <translation>「%1」を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_TooLarge</source>
        <translation>モデルが 500 mm より大きいため、プリント可能範囲に収まるように縮小します。</translation>
    </message>
    <message>
        <source>MainMsg_AutoScaling_InchToMM</source>
        <translation>モデルが 5 mm より小さくなっています。インチ単位で作成されたモデルですか？25.4倍に拡大するには「はい」を選択してください。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NoModelForSaving</source>
        <translation>保存するモデルがありません。</translation>
    </message>
    <message>
        <source>MainMsgB</source>
        <translation>プリント可能範囲の外にあるモデルがあります。先に範囲内へ移動してください。</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel</source>
        <translation>モデルを保存しました。</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Fail</source>
        <translation>モデルを保存できませんでした。次のファイルを書き込めませんでした（%2）：
%1</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceOne</source>
        <translation>%1 は既に存在します。
置き換えますか？</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_ReplaceMany</source>
        <translation>次のファイルは既に存在します：
%1
置き換えますか？</translation>
    </message>
    <message>
        <source>MainMsg_noLoaded</source>
        <translation>先にモデルを読み込んでください。</translation>
    </message>
    <message>
        <source>MainMsgQ</source>
        <translation>プリントする前にモデルファイルを開いてください。</translation>
    </message>
    <message>
        <source>MainMsg_DifferentModel_Gcode</source>
        <translation>この G-code ファイルは %1 用に作成されたものではありません。このプリンター用にモデルをスライスしてください。</translation>
    </message>
    <message>
        <source>MainMsgG</source>
        <translation>プリンターが選択されていません。プリンター一覧からプリンターを選択してください。</translation>
    </message>
    <message>
        <source>MainMsgH</source>
        <translation>プリンターの Web ページは、ネットワークプリンターでのみ利用できます。</translation>
    </message>
    <message>
        <source>MainMsgJ</source>
        <translation>プリンター %1 (%2) が応答しません。電源が入っていて、ネットワークに接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_addressUnusable</source>
        <translation>プリンター %1 のアドレス %2 は使用できません。各欄は先頭に 0 を付けない 0～255 の数値である必要があります。プリンター一覧からこのプリンターを削除し、アドレスで追加し直してください。</translation>
    </message>
    <message>
        <source>MainMsgS</source>
        <translation>USB プリンターが見つかりません。接続されていて電源が入っていることを確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_DiffrentModel</source>
        <translation>プリンターのモデルが、選択されているモデルと異なります。プリントする前に、そのプリンターのモデルを選択してください。</translation>
    </message>
    <message>
        <source>msg_replicate_diff</source>
        <translation>複製プリントでは、両方のカートリッジに同じ材料が必要です。</translation>
    </message>
    <message>
        <source>MainMsgY</source>
        <translation>この G-code ファイルには、プリンターのカートリッジに入っている %1 とは別の材料が必要です。カートリッジを交換してください。</translation>
    </message>
    <message>
        <source>MainMsg_cartridge_not_detected</source>
        <translation>プリントに必要なカートリッジが検出されませんでした。カートリッジを取り付けてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsgK</source>
        <translation>カートリッジの材料がプリント設定の材料と異なります。カートリッジまたは設定を変更してください。</translation>
    </message>
    <message>
        <source>MainMsgP</source>
        <translation>ベッドの上に何もなく、きれいな状態であることを確認してください。</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>プリンターは現在の状態ではジョブを受け付けられません。プリンターを確認してください。</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>プリンターはプリントできる状態ではありません。プリンターを確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>プリンターが応答しません。電源が入っていてネットワークに接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>プリントする前にベッドのレベリングが必要です。プリンター本体でベッドのレベリングを行ってください。</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>プリントする前にノズルのキャリブレーションが必要です。プリンター本体でノズルのキャリブレーションを行ってください。</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>このコンピューターはネットワークに接続されていません。</translation>
    </message>
    <message>
        <source>MainMsg_PrintRunning</source>
        <translation>プリントジョブを送信中です。完了するまでお待ちください。</translation>
    </message>
    <message>
        <source>MainMsg_checkingPrinter</source>
        <translation>プリンターを確認しています...</translation>
    </message>
    <message>
        <source>MainMsgA</source>
        <translation>G-code ファイルを保存しました。</translation>
    </message>
    <message>
        <source>MainMsgF</source>
        <translation>先にモデルを選択してください。</translation>
    </message>
    <message>
        <source>MainMsgT</source>
        <translation>モデルの一部の壁が、ノズルでプリントできる厚さより薄くなっています。プリントではその部分が欠けたり、弱くなったりするおそれがあります。</translation>
    </message>
    <message>
        <source>MainMsgV</source>
        <translation>モデルには、サポートなしではきれいにプリントできないおそれのあるオーバーハングがあります。サポートを有効にすることを検討してください。</translation>
    </message>
    <message>
        <source>MainMsgU</source>
        <translation>今後この警告を表示しない</translation>
    </message>
    <message>
        <source>MainMsg_SlicingRaftPathWarning</source>
        <translation>ラフトの経路が非常に短いため、ラフトがベッドに密着しないおそれがあります。ブリムを使用するか、ラフトのマージンを大きくすることを検討してください。</translation>
    </message>
    <message>
        <source>MainMsgZ</source>
        <translation>保存済みの G-code ファイルからプリントする場合、メール通知と Web カメラは使用できません。</translation>
    </message>
    <message>
        <source>MainMsgW</source>
        <translation>G-code ファイルを保存しますか？</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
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
        <translation>G-code を保存</translation>
    </message>
    <message>
        <source>Open G-code</source>
        <translation>G-code を開く</translation>
    </message>
    <message>
        <source>MainMsg_SaveModel_Unchanged</source>
        <translation>ディスク上の既存のファイルは変更されていません。</translation>
    </message>
</context>
<context>
    <name>ProfileControl</name>
    <message>
        <source>ProfileMsg_ImportNotProfile</source>
        <translation>%1 はプロファイルファイルではありません。プロファイルの設定が一つも含まれていません。使用中のプロファイルはそのままです。</translation>
    </message>
    <message>
        <source>ProfileMsg_ImportBadValue</source>
        <translation>プロファイル %1 はインポートされませんでした。設定 %2 の値 %3 ではプリントできません。使用中のプロファイルはそのままです。</translation>
    </message>
    <message>
        <source>ProfileMsg_FileNotRead</source>
        <translation>ファイル %1 を読み込めませんでした。プロファイルは変更されていません。</translation>
    </message>
    <message>
        <source>ProfileMsg_BadMachineFile</source>
        <translation>プリンターファイル %1 には有効なカートリッジ数が指定されていません。プロファイルは変更されていません。</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailed</source>
        <translation>プロファイルを %1 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>ProfileMsg_NoEndCode</source>
        <translation>ファイル %1 に終了コードがありません。終了コードのないジョブはヒーターとモーターをオンのままにするため、プリンターモデルを読み込みませんでした。</translation>
    </message>
    <message>
        <source>ProfileMsg_BadGCodeLine</source>
        <translation>ファイル %1 に「%2」という行があり、プリンターが意図どおりに実行できません。ヘッドを動かす、または位置や温度を設定するコマンドに数値が欠けています。プリンターモデルを読み込みませんでした。</translation>
    </message>
    <message>
        <source>ProfileMsg_GCodeLineTooLong</source>
        <translation>ファイル %1 に %2 文字を超える行があり、どの G-code の行にも必要な長さをはるかに超えています：「%3」。プリンターモデルを読み込みませんでした。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLong</source>
        <translation>%1 の設定 %2 は %3 文字を超えており、どの設定にも必要のない長さです。ファイルを読み込みませんでした。</translation>
    </message>
    <message>
        <source>ProfileMsg_KeysMissing</source>
        <translation>プロファイル %1 には %2 の値がありません。これらの項目には組み込みの既定値がありません。プロファイルは変更されていません。</translation>
    </message>
    <message>
        <source>ProfileMsg_BadModelName</source>
        <translation>プリンターモデル名 %1 は、インストールされているどのプリンターモデルのフォルダー名とも一致しません。プロファイルは変更されていません。</translation>
    </message>
    <message>
        <source>ProfileMsg_ExportFailedCause</source>
        <translation>プロファイルを書き込めませんでした（%2）：
%1</translation>
    </message>
</context>
<context>
    <name>FileReplacement</name>
    <message>
        <source>FileCause_PermissionDenied</source>
        <translation>アクセス権がありません</translation>
    </message>
    <message>
        <source>FileCause_NoSpace</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message>
        <source>FileCause_TooManyOpenFiles</source>
        <translation>開いているファイルが多すぎます</translation>
    </message>
    <message>
        <source>FileCause_ReadOnly</source>
        <translation>読み取り専用のファイルシステムです</translation>
    </message>
    <message>
        <source>FileCause_IsFolder</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>FileCause_NoFolder</source>
        <translation>フォルダーがありません</translation>
    </message>
    <message>
        <source>FileCause_LinkLoop</source>
        <translation>リンクが循環しているか、多すぎます</translation>
    </message>
    <message>
        <source>FileCause_NameTooLong</source>
        <translation>名前が長すぎます</translation>
    </message>
    <message>
        <source>FileCause_TooLarge</source>
        <translation>このディスクにはファイルが大きすぎます</translation>
    </message>
    <message>
        <source>FileCause_DiskError</source>
        <translation>ディスクの読み書きができませんでした</translation>
    </message>
    <message>
        <source>FileCause_ForeignLink</source>
        <translation>共有フォルダーで他のユーザーが作成したリンクのため、たどりません</translation>
    </message>
    <message>
        <source>FileCause_InUse</source>
        <translation>ファイルは使用中です：別の保存が書き込んでいます</translation>
    </message>
    <message>
        <source>FileCause_SameFile</source>
        <translation>この保存の別のファイルが同じファイルを指しています</translation>
    </message>
    <message>
        <source>FileCause_NotAFile</source>
        <translation>通常のファイルではなく特殊ファイル（パイプなど）の名前です</translation>
    </message>
    <message>
        <source>FileCause_HeldElsewhere</source>
        <translation>別のプログラムがこのファイルをロックしています（読み書き中の可能性があります）</translation>
    </message>
    <message>
        <source>FileCause_OtherFile</source>
        <translation>確認したファイルは、もうこの名前の場所にはありません。今そこにあるものについて確認するには、もう一度保存してください</translation>
    </message>
    <message>
        <source>FileCause_Changed</source>
        <translation>確認した後にファイルが変更されました。現在のファイルについて確認するには、もう一度保存してください</translation>
    </message>
    <message>
        <source>FileCause_Other</source>
        <translation>システムエラー %1</translation>
    </message>
    <message>
        <source>FileMsg_ReplacedBefore</source>
        <translation>次のファイルはすでに新しい内容に置き換えられていました：
%1
その他のファイルは以前の内容のままです。</translation>
    </message>
    <message>
        <source>FileCause_NameTaken</source>
        <translation>保存を始めた後に、別のプログラムがこの名前でファイルを作成しました。置き換えるかどうか確認するには、もう一度保存してください</translation>
    </message>
</context>
<context>
    <name>ModelIO</name>
    <message>
        <source>File Loading..</source>
        <translation>ファイルを読み込み中..</translation>
    </message>
    <message>
        <source>Post Processing..</source>
        <translation>後処理中..</translation>
    </message>
    <message>
        <source>ModelMsg_LineTooLong</source>
        <translation>1行が%1バイトを超えています。このプログラムが読み込める上限です</translation>
    </message>
    <message>
        <source>ModelMsg_BadCoordinate</source>
        <translation>座標 (%1, %2, %3) が数値でないか、%4 mm を超えています</translation>
    </message>
    <message>
        <source>ModelMsg_NoFile</source>
        <translation>ファイルが指定されていません</translation>
    </message>
    <message>
        <source>ModelMsg_CannotOpen</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>ModelMsg_NotAFile</source>
        <translation>%1 はファイルではありません</translation>
    </message>
    <message>
        <source>ModelMsg_Empty</source>
        <translation>%1 は空です</translation>
    </message>
    <message>
        <source>ModelMsg_UnknownFormat</source>
        <translation>%1 は STL、PLY、OBJ、AMF のいずれのファイルでもありません</translation>
    </message>
    <message>
        <source>ModelMsg_NoMemory</source>
        <translation>%1 を読み込むためのメモリが足りません</translation>
    </message>
    <message>
        <source>ModelMsg_Cancelled</source>
        <translation>読み込みは取り消されました</translation>
    </message>
    <message>
        <source>ModelMsg_NoTriangles</source>
        <translation>ファイルに三角形が含まれていません</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooLarge</source>
        <translation>AMF テキストが %1 を超えています。このプログラムが読み込める上限です</translation>
    </message>
    <message>
        <source>ModelMsg_CannotRead</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>ModelMsg_ZipNoModel</source>
        <translation>zip アーカイブにモデルファイルがありません</translation>
    </message>
    <message>
        <source>ModelMsg_NotAmfOrZip</source>
        <translation>%1 は AMF テキストでも読み込める zip アーカイブでもありません</translation>
    </message>
    <message>
        <source>ModelMsg_ZipDamaged</source>
        <translation>zip アーカイブが壊れています</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEncrypted</source>
        <translation>zip アーカイブ内の %1 は暗号化されています</translation>
    </message>
    <message>
        <source>ModelMsg_ZipMethod</source>
        <translation>zip アーカイブ内の %1 を展開できません（方式 %2）</translation>
    </message>
    <message>
        <source>ModelMsg_ZipTooLarge</source>
        <translation>zip アーカイブ内の %1 は展開すると %2 を超えます。このプログラムが読み込める上限です</translation>
    </message>
    <message>
        <source>ModelMsg_ZipEntryDamaged</source>
        <translation>zip アーカイブ内の %1 が壊れています（エラー %2）</translation>
    </message>
    <message>
        <source>ModelMsg_ZipChecksum</source>
        <translation>zip アーカイブ内の %1 が壊れています（チェックサム）</translation>
    </message>
    <message>
        <source>ModelMsg_AmfTooDeep</source>
        <translation>AMF テキストの要素の入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>ModelMsg_AmfObjectEmpty</source>
        <translation>AMF オブジェクト %1 に三角形がありません</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNotXml</source>
        <translation>AMF テキストが正しい XML ではありません（%1 行 %2 列）</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoMemory</source>
        <translation>AMF テキストを解析するためのメモリが足りません</translation>
    </message>
    <message>
        <source>ModelMsg_AmfNoObject</source>
        <translation>AMF テキストにオブジェクトがありません</translation>
    </message>
    <message>
        <source>ModelMsg_AmfBadCorner</source>
        <translation>AMF オブジェクト %1 の三角形 %2 が頂点 %3 を指していますが、オブジェクトの頂点は %4 個です</translation>
    </message>
    <message>
        <source>ModelMsg_AmfCornerNotNumber</source>
        <translation>AMF オブジェクト %1 の三角形 %2 が数値でない頂点を指しています。オブジェクトの頂点は %3 個です</translation>
    </message>
    <message>
        <source>ModelMsg_ObjBadCorner</source>
        <translation>%1 行目の面の頂点 %2 が指す点がありません（点は %3 個）</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoEndHeader</source>
        <translation>PLY ヘッダーに end_header 行がありません</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoElements</source>
        <translation>PLY ファイルに vertex 要素または face 要素がありません</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNegativeCount</source>
        <translation>PLY 要素 %1 の個数が負です</translation>
    </message>
    <message>
        <source>ModelMsg_PlyUnknownType</source>
        <translation>PLY プロパティ %1 の型はこの読み込み機能では扱えません</translation>
    </message>
    <message>
        <source>ModelMsg_PlyNoProperties</source>
        <translation>プロパティのない PLY の vertex 要素または face 要素があります</translation>
    </message>
    <message>
        <source>ModelMsg_PlyCountTooLarge</source>
        <translation>PLY ヘッダーは頂点 %1 個と面 %2 個を示していますが、ファイルにはそれだけのデータがありません</translation>
    </message>
    <message>
        <source>ModelMsg_PlyTruncated</source>
        <translation>PLY データが、示されたすべての要素を読み込む前に終わっています</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadList</source>
        <translation>%1 項目の PLY リストがあります</translation>
    </message>
    <message>
        <source>ModelMsg_PlyBadCorner</source>
        <translation>面 %1 が頂点 %2 を参照していますが、頂点は %3 個です</translation>
    </message>
    <message>
        <source>ModelMsg_PlyLinesMissing</source>
        <translation>PLY データが %3 の %2 行のうち %1 行で終わっています</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewValues</source>
        <translation>PLY 頂点 %1 の値は %2 個で、%3 個のプロパティより少なくなっています</translation>
    </message>
    <message>
        <source>ModelMsg_PlyFewCorners</source>
        <translation>PLY 面 %1 の頂点が %2 個に足りません</translation>
    </message>
    <message>
        <source>ModelMsg_StlTooShort</source>
        <translation>バイナリ STL としては短すぎます（%1 バイト）</translation>
    </message>
    <message>
        <source>ModelMsg_StlEndsEarly</source>
        <translation>バイナリ STL は、ヘッダーが示す %2 個の三角形のうち %1 個で終わっています</translation>
    </message>
    <message>
        <source>ModelMsg_ReadStopped</source>
        <translation>%1 の読み込みが %3 バイト中 %2 バイトで止まりました</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Slicing..</source>
        <translation>スライス中..</translation>
    </message>
    <message>
        <source>Generating polygons..</source>
        <translation>ポリゴンを生成中..</translation>
    </message>
    <message>
        <source>Generating Inset..</source>
        <translation>壁を生成中..</translation>
    </message>
    <message>
        <source>Generating Skin..</source>
        <translation>スキンを生成中..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>ProcessorMsgB</source>
        <translation>設定で指定されているカートリッジが、このプリンターにはありません。モデル、サポート、ベッド密着のそれぞれに、このプリンターのカートリッジを選択してから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>ProcessorMsgA</source>
        <translation>モデル、そのスカート・ブリム・ラフト、またはワイプタワーがベッドからはみ出しています。モデルをベッドの中央寄りに移動するか、ベッド密着の範囲を小さくしてから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>ProcessorMsg_SettingOffPlate</source>
        <translation>モデルはベッド上にありますが、%1 のため、その周りに印刷されるものがベッドからはみ出します。この設定を変更するか、モデルをベッドの中央寄りに移動してから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>ProcessorMsg_TooTall</source>
        <translation>ラフトを含めたモデルの高さが、このプリンターでプリントできる高さを超えています。モデルを縮小するか、低くなる向きに置き直してから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>ProcessorMsg_LargerThanPlate</source>
        <translation>モデルの幅または奥行きがベッドより大きくなっています。モデルを縮小するか、一度にスライスするモデルの数を減らしてから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>ProcessorMsg_NothingPrinted</source>
        <translation>モデルのどの部分もプリントされません。壁がライン1本分より薄いか、表面が閉じていないため、どのレイヤーも領域を囲んでいません。モデルを修復するか、厚くするか、より細いラインを選択してから、もう一度スライスしてください。</translation>
    </message>
    <message>
        <source>ProcessorMsg_OutOfMemory</source>
        <translation>これらのモデルをスライスするためのメモリが不足しています。他のプログラムを終了するか、スライスするモデルの数やサイズを減らしてから、もう一度スライスしてください。</translation>
    </message>
</context>
<context>
    <name>FFFProcessor</name>
    <message>
        <source>Generating GCode..</source>
        <translation>G-code を生成中..</translation>
    </message>
    <message>
        <source>ProcessorMsg_GCodeNotWritten</source>
        <translation>データフォルダーに G-code ファイルを書き込めませんでした。ディスクの空き容量と、データフォルダーに書き込めることを確認してから、もう一度スライスしてください。</translation>
    </message>
</context>
<context>
    <name>ProfileCheck</name>
    <message>
        <source>ProfileMsg_ProgramSettings</source>
        <translation>現在の設定</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueOutsideRange</source>
        <translation>%2 の %1 の値は %3 で、併記されている範囲 %4～%5 を外れています。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotFinite</source>
        <translation>%2 の %1 の値は %3 で、有限の数値ではありません。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueTooLarge</source>
        <translation>%2 の %1 の値は %3 です。設定値の大きさは %4 を超えることができません。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueBelowMinimum</source>
        <translation>%2 の %1 の値は %3 です。%4 以上である必要があります。</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFile</source>
        <translation>この設定を表示する入力欄はありません。そのファイルで修正するか、使用できる値を持つプロファイルをインポートしてください。</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInSettings</source>
        <translation>カートリッジ %1 の詳細設定で修正してください。</translation>
    </message>
    <message>
        <source>ProfileMsg_MendInFileHeadless</source>
        <translation>そのファイルで修正するか、使用できる値を持つプロファイルを指定してください。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotAboveMinimum</source>
        <translation>%2 の %1 の値は %3 です。%4 より大きい必要があります。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotNumber</source>
        <translation>%2 の %1 の値は「%3」と記述されており、数値ではありません。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveMaximum</source>
        <translation>%2 の %1 の値は %3 です。%4 以下である必要があります。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueAboveSetting</source>
        <translation>%2 の %1 の値は %3 です。%5 の値である %4 以下である必要があります。</translation>
    </message>
    <message>
        <source>ProfileMsg_SlicingStopped</source>
        <translation>スライスを中止しました。</translation>
    </message>
    <message>
        <source>ProfileMsg_SupportEditingStopped</source>
        <translation>サポート編集を開きませんでした。</translation>
    </message>
    <message>
        <source>ProfileMsg_LayerChangesStopped</source>
        <translation>層別カラーのパネルを開きませんでした。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNoneOfChoices</source>
        <translation>%2 の %1 の値は %3 ですが、選択肢 %4 のいずれでもありません。</translation>
    </message>
    <message>
        <source>ProfileMsg_ValueNotWhole</source>
        <translation>%2 の %1 の値は「%3」と記述されていますが、整数である必要があります。</translation>
    </message>
    <message>
        <source>ProfileMsg_ChoiceSeparator</source>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>AddIPAddress</name>
    <message>
        <source>Find printer by IP address</source>
        <translation>IP アドレスでプリンターを検索</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Enter printer IP address</source>
        <translation>プリンターの IP アドレスを入力</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>AddIPAddressMsgA</source>
        <translation>IP アドレスの4つの欄をすべて入力してください。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgB</source>
        <translation>IP アドレスの各欄には 0～255 の数値を入力してください。</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_leadingZero</source>
        <translation>IP アドレスの各欄は、0 そのもの以外は 0 で始めることができません。013 ではなく 13 と入力してください。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgC</source>
        <translation>この IP アドレスで応答するプリンターがありません。アドレスと、プリンターの電源が入っていることを確認してください。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgD</source>
        <translation>この IP アドレスのデバイスは、対応している 3D プリンターではありません。</translation>
    </message>
    <message>
        <source>AddIPAddressMsgE</source>
        <translation>このコンピューターはネットワークに接続されていません。</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_asking</source>
        <translation>%1 のプリンターに問い合わせています...</translation>
    </message>
    <message>
        <source>AddIPAddressMsg_noAnswer</source>
        <translation>この IP アドレスのプリンターが応答しません。電源が入っていて準備ができていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 には、このプリンターモデル用の設定がまだありません。最新バージョンのダウンロードページを開きますか？</translation>
    </message>
</context>
<context>
    <name>AddMyPrinter</name>
    <message>
        <source>Add My Printer</source>
        <translation>マイプリンターに追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>IP アドレスでプリンターを検索</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgA</source>
        <translation>一覧からプリンターを選択してください。</translation>
    </message>
    <message>
        <source>AddMyPrinterMsgB</source>
        <translation>このコンピューターはネットワークに接続されていません。</translation>
    </message>
    <message>
        <source>AddMyPrinterMsg_noneFound</source>
        <translation>プリンターが見つかりませんでした。</translation>
    </message>
    <message>
        <source>NoPrinterModelMsg</source>
        <translation>%1 には、このプリンターモデル用の設定がまだありません。最新バージョンのダウンロードページを開きますか？</translation>
    </message>
</context>
<context>
    <name>CartridgeDialog</name>
    <message>
        <source>Cartridge information</source>
        <translation>カートリッジ情報</translation>
    </message>
    <message>
        <source>Use custom color</source>
        <translation>カスタムカラーを使用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
</context>
<context>
    <name>CustomProfileList</name>
    <message>
        <source>Custom Profile List</source>
        <translation>カスタムプロファイル一覧</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>msgAlertNoSelection</source>
        <translation>編集するプロファイルを選択してください。</translation>
    </message>
    <message>
        <source>msgAlertManyRows</source>
        <translation>編集するプロファイルを1つだけ選択してください。</translation>
    </message>
    <message>
        <source>msgErrorDeleteFile</source>
        <translation>プロファイルファイルを削除できませんでした：</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>カスタムプロファイル一覧を読み込めませんでした（一覧は変更されていません）：</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>カスタムプロファイル一覧を保存できませんでした：</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>プロファイルファイルが見つからないか、読み込めません：</translation>
    </message>
</context>
<context>
    <name>EditStartEndcodeDlg</name>
    <message>
        <source>Start / End G-code</source>
        <translation>開始 / 終了 G-code</translation>
    </message>
    <message>
        <source>Start G-code</source>
        <translation>開始 G-code</translation>
    </message>
    <message>
        <source>End G-code</source>
        <translation>終了 G-code</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>InformationDialog</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>%1 is developed by %2.</source>
        <translation>%1（%2 開発）</translation>
    </message>
    <message>
        <source>2016-2026 %1. All rights reserved.</source>
        <translation>2016-2026 %1 無断転載禁止</translation>
    </message>
</context>
<context>
    <name>MoveDialog</name>
    <message>
        <source>Move</source>
        <translation>移動</translation>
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
        <translation>適用</translation>
    </message>
    <message>
        <source>Move to center</source>
        <translation>中央に移動</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>位置をリセット</translation>
    </message>
</context>
<context>
    <name>MultiplyDialogClass</name>
    <message>
        <source>Selected model will be copied.</source>
        <translation>選択したモデルを複製します</translation>
    </message>
    <message>
        <source>Number of copies</source>
        <translation>複製数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MyPrinters</name>
    <message>
        <source>My Printers</source>
        <translation>マイプリンター</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Printer Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Add network printer</source>
        <translation>ネットワークプリンターを追加</translation>
    </message>
    <message>
        <source>Add local printer</source>
        <translation>ローカルプリンターを追加</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>MyPrintersMsgA</source>
        <translation>このプリンターはすでに一覧にあります。</translation>
    </message>
    <message>
        <source>MyPrintersMsgB</source>
        <translation>プリンターを選択してください。</translation>
    </message>
    <message>
        <source>MyPrintersMsgC</source>
        <translation>プリンター一覧を読み込めませんでした。元の一覧は %1 として残し、新しい一覧を保存しました。</translation>
    </message>
    <message>
        <source>MyPrintersMsgD</source>
        <translation>プリンター一覧のプリンター %1 (%2) を読み込めなかったため、一覧から除外しました。一覧を保存すると削除されます。ほかのプリンターはこれまでどおり表示されます。</translation>
    </message>
    <message>
        <source>MyPrintersMsgE</source>
        <translation>このプリンターは追加できません。プリンターが報告したアドレスまたはモデルを、プリンター一覧に保存できません。</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>Optimize Print Direction</source>
        <translation>プリント方向の最適化</translation>
    </message>
</context>
<context>
    <name>ProfileSettingEasymodeDlg</name>
    <message>
        <source>Easy Mode</source>
        <translation>かんたんモード</translation>
    </message>
    <message>
        <source>Quick Print Profile</source>
        <translation>クイックプリント用プロファイル</translation>
    </message>
    <message>
        <source>Fast Speed - Low Quality print</source>
        <translation>高速 - 低品質プリント</translation>
    </message>
    <message>
        <source>Normal Speed - Normal Quality print</source>
        <translation>標準速度 - 標準品質プリント</translation>
    </message>
    <message>
        <source>Silent Speed - Normal Quality print</source>
        <translation>静音 - 標準品質プリント</translation>
    </message>
    <message>
        <source>Slow Speed - High Quality print</source>
        <translation>低速 - 高品質プリント</translation>
    </message>
    <message>
        <source>fast_mode_tooltip</source>
        <translation>レイヤーを厚く、速度を速くします。短時間でプリントできますが、積層跡が目立ちます。</translation>
    </message>
    <message>
        <source>normal_mode_tooltip</source>
        <translation>レイヤーの厚さと速度のバランスがとれた、日常的なプリント向けの設定です。</translation>
    </message>
    <message>
        <source>silent_mode_tooltip</source>
        <translation>速度を落とし、ファンを静かにします。人の近くでプリントする場合に適しています。</translation>
    </message>
    <message>
        <source>fine_mode_tooltip</source>
        <translation>薄いレイヤーを低速でプリントし、細部まで精細に仕上げます。プリント時間は長くなります。</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Cartridge No.1</source>
        <translation>カートリッジ1</translation>
    </message>
    <message>
        <source>Cartridge No.2</source>
        <translation>カートリッジ2</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>ベッド密着</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>使用カートリッジ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>ベッドに接する部分のみ</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>すべての場所</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>サポートパターン</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>ジグザグ</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>インフィル</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>インフィル密度 (%)</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>インフィルパターン</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心円</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>クリスタル (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>クリスタル (2)</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>ワイプタワー</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>ワイプタワーを有効にする</translation>
    </message>
    <message>
        <source>Outer Cartridge No.</source>
        <translation>外側のカートリッジ</translation>
    </message>
    <message>
        <source>Inner Cartridge No.</source>
        <translation>内側のカートリッジ</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>カートリッジ(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>カートリッジ(2)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>msg_profileFailed</source>
        <translation>このカートリッジの材料のプリセットファイルを読み込めませんでした。カートリッジは以前のプロファイルのままです。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMachineDlg</name>
    <message>
        <source>Printer Setting</source>
        <translation>プリンター設定</translation>
    </message>
    <message>
        <source>Printer Model</source>
        <translation>プリンターモデル</translation>
    </message>
    <message>
        <source>Number of Nozzles</source>
        <translation>ノズル数</translation>
    </message>
    <message>
        <source>Printer Control</source>
        <translation>プリンター制御</translation>
    </message>
    <message>
        <source>Bed Heating Function</source>
        <translation>ベッド加熱機能</translation>
    </message>
    <message>
        <source>Machine Center is (0, 0)</source>
        <translation>中央を原点 (0, 0) にする</translation>
    </message>
    <message>
        <source>Printing Size</source>
        <translation>プリント可能サイズ</translation>
    </message>
    <message>
        <source>Maximum Width (mm)</source>
        <translation>最大幅 (mm)</translation>
    </message>
    <message>
        <source>Maximum Depth (mm)</source>
        <translation>最大奥行き (mm)</translation>
    </message>
    <message>
        <source>Maximum Height (mm)</source>
        <translation>最大高さ (mm)</translation>
    </message>
    <message>
        <source>E-mail Transmission</source>
        <translation>メール送信</translation>
    </message>
    <message>
        <source>Recipients Address</source>
        <translation>送信先アドレス</translation>
    </message>
    <message>
        <source>Check Count</source>
        <translation>送信回数</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>bed_heating_function_tooltip</source>
        <translation>プリンターがベッドを加熱するかどうかです。プリンターモデルによって決まります。</translation>
    </message>
    <message>
        <source>machine_center_is_zero_tooltip</source>
        <translation>座標の原点をベッドの中央に置きます。</translation>
    </message>
    <message>
        <source>email_tooltip</source>
        <translation>プリントの画像を受け取るメールアドレス（複数の場合は「;」で区切ります）と、送信する回数です。</translation>
    </message>
    <message>
        <source>MainMsg_Warning_NotLoadMachineProfile</source>
        <translation>プリンターモデルの設定を読み込めませんでした。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgA</source>
        <translation>原点を中央にすると、このプリンター用に作成される G-code は別の座標を使用します。プリンターで必要な場合にのみ変更してください。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgB</source>
        <translation>無効なメールアドレスがあります。複数のアドレスは「;」で区切ってください。</translation>
    </message>
    <message>
        <source>PrinterSettingMsgC</source>
        <translation>メールの送信先を変更しました。次回のスライスから使用されます。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingMultiDlg</name>
    <message>
        <source>Advance Mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Cartridge List</source>
        <translation>カートリッジ一覧</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>Profile Settings</source>
        <translation>プロファイル設定</translation>
    </message>
    <message>
        <source>msg_profileFileMissing</source>
        <translation>プロファイル「%1」のファイルを読み込めませんでした。このカートリッジには既定値が表示されています。</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>プロファイルファイルが見つからないか、読み込めません：</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>MainMsg_OpenGL</source>
        <translation>%1 には OpenGL 2.1 以降が必要ですが、このコンピューターの OpenGL はそれより古いバージョンです。3D 表示が正しく動作しないおそれがあります。</translation>
    </message>
    <message>
        <source>Model Loading..</source>
        <translation>モデルを読み込み中..</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Saving G-code..</source>
        <translation>G-code を保存中..</translation>
    </message>
    <message>
        <source>Saving model..</source>
        <translation>モデルを保存中..</translation>
    </message>
</context>
<context>
    <name>RotationDialog</name>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Axis X (deg)</source>
        <translation>X 軸 (°)</translation>
    </message>
    <message>
        <source>Axis Y (deg)</source>
        <translation>Y 軸 (°)</translation>
    </message>
    <message>
        <source>Axis Z (deg)</source>
        <translation>Z 軸 (°)</translation>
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
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset Orientation</source>
        <translation>向きをリセット</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>平らに置く</translation>
    </message>
</context>
<context>
    <name>ScaleDialog</name>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Scale X</source>
        <translation>X 倍率</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <translation>Y 倍率</translation>
    </message>
    <message>
        <source>Scale Z</source>
        <translation>Z 倍率</translation>
    </message>
    <message>
        <source>Scale X(mm)</source>
        <translation>X サイズ(mm)</translation>
    </message>
    <message>
        <source>Scale Y(mm)</source>
        <translation>Y サイズ(mm)</translation>
    </message>
    <message>
        <source>Scale Z(mm)</source>
        <translation>Z サイズ(mm)</translation>
    </message>
    <message>
        <source>Uniform Scale</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <source>Max Size</source>
        <translation>最大サイズ</translation>
    </message>
    <message>
        <source>Reset Scale</source>
        <translation>倍率をリセット</translation>
    </message>
    <message>
        <source>MainMsg_MultiSelectionScaleDialog</source>
        <translation>選択したモデルの倍率がそれぞれ異なります。まとめて拡大縮小するには、同じ倍率のモデルを選択してください。</translation>
    </message>
</context>
<context>
    <name>SelectCartridgeDialog</name>
    <message>
        <source>Select a Cartridge</source>
        <translation>カートリッジの選択</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>オブジェクト</translation>
    </message>
    <message>
        <source>Mesh</source>
        <translation>メッシュ</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>No loaded model.</source>
        <translation>読み込まれたモデルがありません。</translation>
    </message>
</context>
<context>
    <name>SelectCartridgePopDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Select Cartridge</source>
        <translation>カートリッジの選択</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>プロファイルのインポート</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>プロファイルのエクスポート</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>All Cartridge</source>
        <translation>すべてのカートリッジ</translation>
    </message>
</context>
<context>
    <name>SelectModelDialog</name>
    <message>
        <source>SelectModelDialog</source>
        <translation>プリンターモデルの選択</translation>
    </message>
    <message>
        <source>Select your printer model.</source>
        <translation>お使いのプリンターのモデルを選択してください。</translation>
    </message>
    <message>
        <source>SelectModelMsg_damaged</source>
        <translation>プリンターモデルがインストールされていません。次のプリンターモデルフォルダーが壊れています（括弧内のファイルを読み取れません）：%1</translation>
    </message>
    <message>
        <source>SelectModelMsg_noFolder</source>
        <translation>プリンターモデルがインストールされていません：%1 にプリンターモデルフォルダーがありません。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>SelectModelMsg_damagedOne</source>
        <translation>プリンターモデルがインストールされていません。このプリンターモデルフォルダーは壊れています（括弧内のファイルを読み取れません）：%1</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control / Shortcut Key</source>
        <translation>マウス操作 / ショートカットキー</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>Move to center</source>
        <translation>中央に移動</translation>
    </message>
    <message>
        <source>Delete object</source>
        <translation>オブジェクトを削除</translation>
    </message>
    <message>
        <source>Multiply object</source>
        <translation>オブジェクトを複製</translation>
    </message>
    <message>
        <source>Lay Flat</source>
        <translation>平らに置く</translation>
    </message>
    <message>
        <source>Merge objects</source>
        <translation>オブジェクトを結合</translation>
    </message>
    <message>
        <source>Split objects</source>
        <translation>オブジェクトを分割</translation>
    </message>
    <message>
        <source>Delete all objects</source>
        <translation>すべてのオブジェクトを削除</translation>
    </message>
    <message>
        <source>Reload all objects</source>
        <translation>すべてのオブジェクトを再読み込み</translation>
    </message>
    <message>
        <source>Delete all supports</source>
        <translation>すべてのサポートを削除</translation>
    </message>
    <message>
        <source>Reset all supports</source>
        <translation>すべてのサポートをリセット</translation>
    </message>
    <message>
        <source>MainMsg_cannotMaxSize</source>
        <translation>現在の設定では、モデルをプリント可能範囲に合わせることができません。</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Overhang</source>
        <translation>オーバーハング</translation>
    </message>
    <message>
        <source>Display Overhang</source>
        <translation>オーバーハングを表示</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>checkVersion</name>
    <message>
        <source>CheckVersionMsgA</source>
        <translation>バージョンを確認できませんでした。ネットワーク接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>CheckVersionMsgB</source>
        <translation>バージョン確認サービスから、このプログラムのバージョンを取得できませんでした。しばらくしてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>CheckVersionMsgC</source>
        <translation>新しいバージョン (%1) が利用可能です。ダウンロードページを開きますか？</translation>
    </message>
    <message>
        <source>CheckVersionMsgD</source>
        <translation>最新バージョンを使用しています。</translation>
    </message>
</context>
<context>
    <name>tavikPClass</name>
    <message>
        <source>Open 3D model</source>
        <translation>3D モデルを開く</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>アイソメトリック</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上面</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左側面</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右側面</translation>
    </message>
    <message>
        <source>Normal Viewer</source>
        <translation>通常表示</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>サポート編集</translation>
    </message>
    <message>
        <source>Layer Viewer</source>
        <translation>レイヤー表示</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>プリント</translation>
    </message>
    <message>
        <source>Show travel path</source>
        <translation>移動線</translation>
    </message>
    <message>
        <source>EditSliderHintA</source>
        <translation>サポートブラシのサイズ</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;Radius&lt;br/&gt;Size&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style=" color:#ffffff;"&gt;ブラシ&lt;br/&gt;半径&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>colored_layer_viewer_tooltip</source>
        <translation>指定したレイヤーからカートリッジを切り替えたり、プリントを一時停止したりします</translation>
    </message>
    <message>
        <source>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;Layer&lt;br/&gt;Color&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p align="center"&gt;&lt;span style="color:#00f0d4;"&gt;層別&lt;br/&gt;カラー&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Temperature Unit</source>
        <translation>温度単位</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Load Model</source>
        <translation>モデルを読み込む</translation>
    </message>
    <message>
        <source>Save G-code</source>
        <translation>G-code を保存</translation>
    </message>
    <message>
        <source>Easy Mode</source>
        <translation>かんたんモード</translation>
    </message>
    <message>
        <source>Printer Settings</source>
        <translation>プリンター設定</translation>
    </message>
    <message>
        <source>Start / End G-code</source>
        <translation>開始 / 終了 G-code</translation>
    </message>
    <message>
        <source>My Printers</source>
        <translation>マイプリンター</translation>
    </message>
    <message>
        <source>Add Network Printer</source>
        <translation>ネットワークプリンターを追加</translation>
    </message>
    <message>
        <source>Find printer by IP address</source>
        <translation>IP アドレスでプリンターを検索</translation>
    </message>
    <message>
        <source>Load G-code</source>
        <translation>G-code を読み込む</translation>
    </message>
    <message>
        <source>Add Local Printer</source>
        <translation>ローカルプリンターを追加</translation>
    </message>
    <message>
        <source>Web Monitoring</source>
        <translation>Web モニタリング</translation>
    </message>
    <message>
        <source>Thickness / Overhang</source>
        <translation>厚さ / オーバーハング</translation>
    </message>
    <message>
        <source>Optimize Print Direction</source>
        <translation>プリント方向の最適化</translation>
    </message>
    <message>
        <source>Online FAQ</source>
        <translation>オンライン FAQ</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Advanced Mode</source>
        <translation>詳細モード</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Save Model</source>
        <translation>モデルを保存</translation>
    </message>
    <message>
        <source>Replication Print</source>
        <translation>複製プリント</translation>
    </message>
    <message>
        <source>Cartridge Information</source>
        <translation>カートリッジ情報</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Custom Profile</source>
        <translation>カスタムプロファイル</translation>
    </message>
    <message>
        <source>Import Profile</source>
        <translation>プロファイルをインポート</translation>
    </message>
    <message>
        <source>Export Profile</source>
        <translation>プロファイルをエクスポート</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>プロファイルをリセット</translation>
    </message>
</context>
<context>
    <name>Viewer</name>
    <message>
        <source>ViewerMsg_zeroLayerHeight</source>
        <translation>プロファイルのレイヤー高さが 0 です。サポートを編集するには、レイヤー高さを 0 より大きい値に設定してください。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidget</name>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>layer_height_tooltip</source>
        <translation>プリントする各レイヤーの高さです。レイヤーを薄くすると表面はきれいになりますが、プリント時間は長くなります。すべてのカートリッジで共通です。</translation>
    </message>
    <message>
        <source>Nozzle Temperature</source>
        <translation>ノズル温度</translation>
    </message>
    <message>
        <source>print_temperature_tooltip</source>
        <translation>このカートリッジでプリントするときのノズルの温度です。</translation>
    </message>
    <message>
        <source>print_bed_temperature_tooltip</source>
        <translation>ヒートベッドの温度です。すべてのカートリッジで共通です。</translation>
    </message>
    <message>
        <source>Infill Density (%)</source>
        <translation>インフィル密度 (%)</translation>
    </message>
    <message>
        <source>fill_density_tooltip</source>
        <translation>モデル内部をどれだけ埋めるかを指定します。0 % では中空になり、100 % では内部が完全に埋まります。</translation>
    </message>
    <message>
        <source>Filament</source>
        <translation>フィラメント</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>material_tooltip</source>
        <translation>このカートリッジのフィラメントの材料です。</translation>
    </message>
    <message>
        <source>Diameter (mm)</source>
        <translation>直径 (mm)</translation>
    </message>
    <message>
        <source>filament_diameter_tooltip</source>
        <translation>フィラメントの直径です。メーカー純正以外のフィラメントを使用する場合にのみ変更してください。</translation>
    </message>
    <message>
        <source>Flow Compensation (%)</source>
        <translation>フロー補正 (%)</translation>
    </message>
    <message>
        <source>filament_flow_tooltip</source>
        <translation>押し出す材料の量を調整します。100 % で計算どおりの量を押し出します。</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>品質</translation>
    </message>
    <message>
        <source>Wall Thickness (mm)</source>
        <translation>壁の厚さ (mm)</translation>
    </message>
    <message>
        <source>wall_thickness_tooltip</source>
        <translation>外周の壁の厚さです。この値によって、プリントする壁のライン数が決まります。</translation>
    </message>
    <message>
        <source>Bottom/Top Thickness (mm)</source>
        <translation>底面/上面の厚さ (mm)</translation>
    </message>
    <message>
        <source>bottom_top_thickness_tooltip</source>
        <translation>モデルの底面と上面にあるソリッドレイヤーの厚さです。</translation>
    </message>
    <message>
        <source>bottom_thickness_tooltip</source>
        <translation>1層目の高さです。1層目を厚くすると、ベッドに密着しやすくなります。すべてのカートリッジで共通です。</translation>
    </message>
    <message>
        <source>Bottom Layer Line Width (%)</source>
        <translation>1層目のライン幅 (%)</translation>
    </message>
    <message>
        <source>bottom_layer_line_tooltip</source>
        <translation>通常のライン幅に対する、1層目のライン幅の割合です。すべてのカートリッジで共通です。</translation>
    </message>
    <message>
        <source>Retraction Combing</source>
        <translation>コーミング</translation>
    </message>
    <message>
        <source>retraction_combing_tooltip</source>
        <translation>移動をモデルの内側にとどめ、リトラクションと糸引きを減らします。すべてのカートリッジで共通です。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>No Skin</source>
        <translation>スキンを除く</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>インフィル</translation>
    </message>
    <message>
        <source>Infill Pattern</source>
        <translation>インフィルパターン</translation>
    </message>
    <message>
        <source>fill_pattern_tooltip</source>
        <translation>モデル内部のインフィルのラインのパターンです。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心円</translation>
    </message>
    <message>
        <source>Crystal (1)</source>
        <translation>クリスタル (1)</translation>
    </message>
    <message>
        <source>Crystal (2)</source>
        <translation>クリスタル (2)</translation>
    </message>
    <message>
        <source>Infill Overlap (%)</source>
        <translation>インフィルの重なり (%)</translation>
    </message>
    <message>
        <source>fill_overlap_tooltip</source>
        <translation>インフィルが壁と重なる量を、ライン幅に対する割合で指定します。</translation>
    </message>
    <message>
        <source>Solid Infill Top</source>
        <translation>上面をソリッドにする</translation>
    </message>
    <message>
        <source>solid_top_tooltip</source>
        <translation>上面のレイヤーをソリッドでプリントします。</translation>
    </message>
    <message>
        <source>Solid Infill Bottom</source>
        <translation>底面をソリッドにする</translation>
    </message>
    <message>
        <source>solid_bottom_tooltip</source>
        <translation>底面のレイヤーをソリッドでプリントします。</translation>
    </message>
    <message>
        <source>Infill Before Wall</source>
        <translation>壁より先にインフィル</translation>
    </message>
    <message>
        <source>infill_before_wall_tooltip</source>
        <translation>各レイヤーで、壁より先にインフィルをプリントします。</translation>
    </message>
    <message>
        <source>Skin Outline</source>
        <translation>スキンの輪郭</translation>
    </message>
    <message>
        <source>skin_outline_tooltip</source>
        <translation>ソリッドな上面・底面の領域の周囲に輪郭をプリントします。</translation>
    </message>
    <message>
        <source>Skin Type</source>
        <translation>スキンの種類</translation>
    </message>
    <message>
        <source>skin_type_tooltip</source>
        <translation>ソリッドな上面・底面レイヤーのパターンです。</translation>
    </message>
    <message>
        <source>Quality / Infill</source>
        <translation>品質 / インフィル</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Print Speed (mm/s)</source>
        <translation>プリント速度 (mm/s)</translation>
    </message>
    <message>
        <source>print_speed_tooltip</source>
        <translation>プリント中にノズルが動く速度です。</translation>
    </message>
    <message>
        <source>Travel Speed (mm/s)</source>
        <translation>移動速度 (mm/s)</translation>
    </message>
    <message>
        <source>travel_speed_tooltip</source>
        <translation>プリントせずに移動するときの速度です。</translation>
    </message>
    <message>
        <source>First Layer Speed (mm/s)</source>
        <translation>1層目の速度 (mm/s)</translation>
    </message>
    <message>
        <source>first_layer_speed_tooltip</source>
        <translation>1層目の速度です。1層目をゆっくりプリントすると、ベッドに密着しやすくなります。</translation>
    </message>
    <message>
        <source>Infill Speed (mm/s)</source>
        <translation>インフィルの速度 (mm/s)</translation>
    </message>
    <message>
        <source>infill_speed_tooltip</source>
        <translation>インフィルのラインの速度です。</translation>
    </message>
    <message>
        <source>Top/Bottom Speed (mm/s)</source>
        <translation>上面/底面の速度 (mm/s)</translation>
    </message>
    <message>
        <source>top_bottom_speed_tooltip</source>
        <translation>ソリッドな上面・底面レイヤーの速度です。</translation>
    </message>
    <message>
        <source>Outer Wall Speed (mm/s)</source>
        <translation>外壁の速度 (mm/s)</translation>
    </message>
    <message>
        <source>outer_wall_speed_tooltip</source>
        <translation>最も外側の壁の速度です。遅くすると表面がなめらかになります。</translation>
    </message>
    <message>
        <source>Inner Wall Speed (mm/s)</source>
        <translation>内壁の速度 (mm/s)</translation>
    </message>
    <message>
        <source>inner_wall_speed_tooltip</source>
        <translation>内側の壁の速度です。</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>リトラクション</translation>
    </message>
    <message>
        <source>Enable Retraction</source>
        <translation>リトラクションを有効にする</translation>
    </message>
    <message>
        <source>enable_retraction_tooltip</source>
        <translation>移動の前にフィラメントを引き戻し、樹脂が垂れ出るのを防ぎます。</translation>
    </message>
    <message>
        <source>Speed (mm/s)</source>
        <translation>速度 (mm/s)</translation>
    </message>
    <message>
        <source>retraction_speed_tooltip</source>
        <translation>フィラメントを引き戻す速度です。</translation>
    </message>
    <message>
        <source>Amount (mm)</source>
        <translation>リトラクション量 (mm)</translation>
    </message>
    <message>
        <source>retraction_amount_tooltip</source>
        <translation>フィラメントを引き戻す長さです。</translation>
    </message>
    <message>
        <source>Minimal Travel (mm)</source>
        <translation>最小移動距離 (mm)</translation>
    </message>
    <message>
        <source>retraction_min_travel_tooltip</source>
        <translation>リトラクションを行う移動の最短距離です。</translation>
    </message>
    <message>
        <source>Minimal Extrusion Before Retraction (mm)</source>
        <translation>リトラクション前の最小押し出し量 (mm)</translation>
    </message>
    <message>
        <source>retraction_minimal_extrusion_tooltip</source>
        <translation>2回のリトラクションの間に押し出す必要があるフィラメントの長さです。</translation>
    </message>
    <message>
        <source>Z Hop When Retracting (mm)</source>
        <translation>リトラクション時の Z ホップ (mm)</translation>
    </message>
    <message>
        <source>retraction_z_hop_tooltip</source>
        <translation>リトラクション後の移動中、ノズルをこの高さだけ持ち上げます。</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>Regular Fan Speed (%)</source>
        <translation>通常のファン速度 (%)</translation>
    </message>
    <message>
        <source>cool_regular_fan_speed_tooltip</source>
        <translation>通常のレイヤーでのファン速度です。</translation>
    </message>
    <message>
        <source>Maximum Fan Speed (%)</source>
        <translation>最大ファン速度 (%)</translation>
    </message>
    <message>
        <source>cool_max_fan_speed_tooltip</source>
        <translation>最小レイヤー時間でプリントされるレイヤーでのファン速度です。</translation>
    </message>
    <message>
        <source>Height at Regular Fan Speed (mm)</source>
        <translation>通常のファン速度になる高さ (mm)</translation>
    </message>
    <message>
        <source>cool_fan_full_height_tooltip</source>
        <translation>ファンが通常の速度で回り始める高さです。</translation>
    </message>
    <message>
        <source>Enable Cooling Fan (on/off)</source>
        <translation>冷却ファンを有効にする (オン/オフ)</translation>
    </message>
    <message>
        <source>cool_enable_fan_tooltip</source>
        <translation>プリント中に冷却ファンを回します。</translation>
    </message>
    <message>
        <source>Minimal Layer Time (sec)</source>
        <translation>最小レイヤー時間 (秒)</translation>
    </message>
    <message>
        <source>cool_min_layer_time_tooltip</source>
        <translation>各レイヤーが冷える時間を確保するため、1つのレイヤーに少なくともこの時間をかけます。</translation>
    </message>
    <message>
        <source>Minimum Speed (mm/s)</source>
        <translation>最低速度 (mm/s)</translation>
    </message>
    <message>
        <source>cool_min_speed_tooltip</source>
        <translation>最小レイヤー時間のために減速しても、プリント速度はこの速度を下回りません。</translation>
    </message>
    <message>
        <source>Lowering Bed</source>
        <translation>ベッド下降</translation>
    </message>
    <message>
        <source>cool_lowering_bed_tooltip</source>
        <translation>レイヤーが冷えるのを待つ間、ベッドを下げます。</translation>
    </message>
    <message>
        <source>Retraction / Cooling</source>
        <translation>リトラクション / 冷却</translation>
    </message>
    <message>
        <source>Retraction / Restart</source>
        <translation>リトラクション / 再開</translation>
    </message>
    <message>
        <source>Retraction Amount (mm)</source>
        <translation>リトラクション量 (mm)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_amount_tooltip</source>
        <translation>プリンターがもう一方のカートリッジに切り替えるときに引き戻すフィラメントの長さです。</translation>
    </message>
    <message>
        <source>Retraction Speed (mm/s)</source>
        <translation>リトラクション速度 (mm/s)</translation>
    </message>
    <message>
        <source>nozzle_switch_retraction_speed_tooltip</source>
        <translation>カートリッジ切り替え時のリトラクションの速度です。</translation>
    </message>
    <message>
        <source>nozzle_switch_lowering_bed_tooltip</source>
        <translation>カートリッジ切り替え時に、ベッドをこの距離だけ下げます。すべてのカートリッジで共通です。</translation>
    </message>
    <message>
        <source>Extra Restart Position (mm)</source>
        <translation>再開時の追加押し出し (mm)</translation>
    </message>
    <message>
        <source>extra_restart_position_tooltip</source>
        <translation>カートリッジがプリントを再開するときに追加で押し出す（0 未満の場合は押し出しを控える）フィラメントの長さです。</translation>
    </message>
    <message>
        <source>Extra Restart Speed (mm/s)</source>
        <translation>再開時の追加押し出し速度 (mm/s)</translation>
    </message>
    <message>
        <source>extra_restart_speed_tooltip</source>
        <translation>再開時の追加押し出しの速度です。</translation>
    </message>
    <message>
        <source>Standby Temperature / Preheat</source>
        <translation>待機温度 / 予熱</translation>
    </message>
    <message>
        <source>Enable Standby Temperature</source>
        <translation>待機温度を有効にする</translation>
    </message>
    <message>
        <source>enable_standby_temperature_tooltip</source>
        <translation>使用していないノズルを待機温度まで冷まします。</translation>
    </message>
    <message>
        <source>Operating Standby Temperature</source>
        <translation>動作中の待機温度</translation>
    </message>
    <message>
        <source>operating_standby_temperature_tooltip</source>
        <translation>もう一方のカートリッジがプリントしている間の、休止中のノズルの温度です。</translation>
    </message>
    <message>
        <source>Initial Standby Temperature</source>
        <translation>初期待機温度</translation>
    </message>
    <message>
        <source>initial_standby_temperature_tooltip</source>
        <translation>ノズルが初めてプリントを行う前の温度です。</translation>
    </message>
    <message>
        <source>Enable Preheat</source>
        <translation>予熱を有効にする</translation>
    </message>
    <message>
        <source>preheat_enabled_tooltip</source>
        <translation>休止中のノズルを、次に使用する前に加熱します。</translation>
    </message>
    <message>
        <source>Preheat Threshold Time (sec)</source>
        <translation>予熱のしきい値時間 (秒)</translation>
    </message>
    <message>
        <source>preheat_threshold_time_tooltip</source>
        <translation>休止中のノズルが、次に使用される何秒前から加熱を始めるかを指定します。</translation>
    </message>
    <message>
        <source>Multi Nozzle</source>
        <translation>マルチノズル</translation>
    </message>
    <message>
        <source>Wipe Tower</source>
        <translation>ワイプタワー</translation>
    </message>
    <message>
        <source>Enable Wipe Tower</source>
        <translation>ワイプタワーを有効にする</translation>
    </message>
    <message>
        <source>enable_wipe_tower_tooltip</source>
        <translation>カートリッジを切り替えるたびにノズルをクリーニングするためのタワーをプリントします。</translation>
    </message>
    <message>
        <source>Tower Position</source>
        <translation>タワーの位置</translation>
    </message>
    <message>
        <source>wipe_tower_position_tooltip</source>
        <translation>ベッド上でタワーを置く位置です。</translation>
    </message>
    <message>
        <source>Rear Left</source>
        <translation>左奥</translation>
    </message>
    <message>
        <source>Rear Center</source>
        <translation>中央奥</translation>
    </message>
    <message>
        <source>Rear Right</source>
        <translation>右奥</translation>
    </message>
    <message>
        <source>Middle Left</source>
        <translation>左中央</translation>
    </message>
    <message>
        <source>Middle Right</source>
        <translation>右中央</translation>
    </message>
    <message>
        <source>Front Left</source>
        <translation>左手前</translation>
    </message>
    <message>
        <source>Front Center</source>
        <translation>中央手前</translation>
    </message>
    <message>
        <source>Front Right</source>
        <translation>右手前</translation>
    </message>
    <message>
        <source>Tower Infill Density (%)</source>
        <translation>タワーのインフィル密度 (%)</translation>
    </message>
    <message>
        <source>wipe_tower_infill_density_tooltip</source>
        <translation>タワーのインフィル密度です。</translation>
    </message>
    <message>
        <source>Tower Raft Margin (mm)</source>
        <translation>タワーのラフトマージン (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_raft_margin_tooltip</source>
        <translation>タワーの下に敷くラフトのマージンです。</translation>
    </message>
    <message>
        <source>Tower Outer Cartridge No.</source>
        <translation>タワー外側のカートリッジ</translation>
    </message>
    <message>
        <source>wipe_tower_outer_cartridge_index_tooltip</source>
        <translation>タワーの外側部分をプリントするカートリッジです。</translation>
    </message>
    <message>
        <source>Cartridge(1)</source>
        <translation>カートリッジ(1)</translation>
    </message>
    <message>
        <source>Cartridge(2)</source>
        <translation>カートリッジ(2)</translation>
    </message>
    <message>
        <source>Tower Base Size (mm)</source>
        <translation>タワーのベースサイズ (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_base_size_tooltip</source>
        <translation>タワーのベースの一辺の長さです。</translation>
    </message>
    <message>
        <source>Tower Outer Size (mm)</source>
        <translation>タワーの外側サイズ (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_outer_size_tooltip</source>
        <translation>タワーの外側部分の一辺の長さです。</translation>
    </message>
    <message>
        <source>Tower Inner Cartridge No.</source>
        <translation>タワー内側のカートリッジ</translation>
    </message>
    <message>
        <source>wipe_tower_inner_cartridge_index_tooltip</source>
        <translation>タワーの内側部分をプリントするカートリッジです。常にもう一方のカートリッジになります。</translation>
    </message>
    <message>
        <source>Tower Inner Size (mm)</source>
        <translation>タワーの内側サイズ (mm)</translation>
    </message>
    <message>
        <source>wipe_tower_inner_size_tooltip</source>
        <translation>タワーの内側部分の一辺の長さです。</translation>
    </message>
    <message>
        <source>Shape Error Correction</source>
        <translation>形状エラー補正</translation>
    </message>
    <message>
        <source>Spiralize Outer Contour</source>
        <translation>外側輪郭をらせん化</translation>
    </message>
    <message>
        <source>spiralize_outer_contour_tooltip</source>
        <translation>外壁だけを、上昇する1本のらせんとしてプリントします（花瓶モード）。</translation>
    </message>
    <message>
        <source>Only Follow Mesh Surface</source>
        <translation>メッシュ表面のみをトレース</translation>
    </message>
    <message>
        <source>only_follow_mesh_tooltip</source>
        <translation>インフィルなしで、メッシュの表面を1枚の壁としてプリントします。</translation>
    </message>
    <message>
        <source>Combination Mode A</source>
        <translation>結合モード A</translation>
    </message>
    <message>
        <source>combination_mode_a_tooltip</source>
        <translation>モデルの重なり合う部分を1つに結合します。</translation>
    </message>
    <message>
        <source>Combination Mode B</source>
        <translation>結合モード B</translation>
    </message>
    <message>
        <source>combination_mode_b_tooltip</source>
        <translation>重なり合う部分を結合し、その内部の穴は残します。</translation>
    </message>
    <message>
        <source>Close Open Face</source>
        <translation>開いた面を閉じる</translation>
    </message>
    <message>
        <source>keep_open_faces_tooltip</source>
        <translation>モデル表面の隙間を、開いたままにせずに閉じます。</translation>
    </message>
    <message>
        <source>Extensive Stitching</source>
        <translation>広範囲スティッチング</translation>
    </message>
    <message>
        <source>extensive_stitching_tooltip</source>
        <translation>モデルの開いたエッジを、より徹底的に接合しようとします。処理に時間がかかります。</translation>
    </message>
    <message>
        <source>Bed Temperature</source>
        <translation>ベッド温度</translation>
    </message>
    <message>
        <source>Layer Height (mm)</source>
        <translation>レイヤー高さ (mm)</translation>
    </message>
    <message>
        <source>Bottom Layer Thickness (mm)</source>
        <translation>1層目の厚さ (mm)</translation>
    </message>
    <message>
        <source>Lowering Bed (mm)</source>
        <translation>ベッド下降 (mm)</translation>
    </message>
    <message>
        <source>SettingMsgA</source>
        <translation>このフィラメント径は、メーカー純正フィラメントの径と異なります。その径のフィラメントを使用する場合にのみ設定してください。</translation>
    </message>
    <message>
        <source>SettingMsgB</source>
        <translation>このノズル温度は、材料の推奨範囲外です。</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>この値は推奨値より高くなっています。1層目がベッドに密着しないおそれがあります。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtMost</source>
        <translation>スライスではこの値を使用できません。%1 以下にしてください。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAtLeast</source>
        <translation>スライスではこの値を使用できません。%1 以上にしてください。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedAbove</source>
        <translation>スライスではこの値を使用できません。%1 より大きくしてください。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedOutsideRange</source>
        <translation>スライスではこの値を使用できません。プロファイルで指定された範囲 %1～%2 に収めてください。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNoNumber</source>
        <translation>スライスではこの値を使用できません。プロファイルのこの値は有効な数値ではありません。</translation>
    </message>
    <message>
        <source>SettingMsgRefusedNotWhole</source>
        <translation>スライスではこの値を使用できません。プロファイルのこの値は「%1」ですが、整数で指定してください。</translation>
    </message>
    <message>
        <source>MSG_wipeTowerWarning</source>
        <translation>ワイプタワーのサイズが適切ではありません。ベースは外側部分より大きく、内側部分は外側部分より小さくする必要があり、その差は各辺でライン幅5本分以上必要です。</translation>
    </message>
    <message>
        <source>msgAlertCannotUseProfile</source>
        <translation>このプロファイルは一覧にないため、選択できません。</translation>
    </message>
</context>
<context>
    <name>ProfileSettingWidgetCommon</name>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>support_tooltip</source>
        <translation>オーバーハングの下のどこにサポートをプリントするかを指定します。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Touching Buildplate</source>
        <translation>ベッドに接する部分のみ</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>すべての場所</translation>
    </message>
    <message>
        <source>Cartridge No.</source>
        <translation>使用カートリッジ</translation>
    </message>
    <message>
        <source>Support Pattern</source>
        <translation>サポートパターン</translation>
    </message>
    <message>
        <source>support_type_tooltip</source>
        <translation>サポートのラインのパターンです。</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Zigzag</source>
        <translation>ジグザグ</translation>
    </message>
    <message>
        <source>Distance X/Y (mm)</source>
        <translation>X/Y 距離 (mm)</translation>
    </message>
    <message>
        <source>support_xy_distance_tooltip</source>
        <translation>サポートとモデルの水平方向の隙間です。</translation>
    </message>
    <message>
        <source>Fill Amount (%)</source>
        <translation>密度 (%)</translation>
    </message>
    <message>
        <source>support_fill_amount_tooltip</source>
        <translation>サポートの密度です。</translation>
    </message>
    <message>
        <source>Distance Z (mm)</source>
        <translation>Z 距離 (mm)</translation>
    </message>
    <message>
        <source>support_z_distance_tooltip</source>
        <translation>サポートとモデルの垂直方向の隙間です。サポートを取り外しやすくします。</translation>
    </message>
    <message>
        <source>Overhang Angle (deg)</source>
        <translation>オーバーハング角度 (°)</translation>
    </message>
    <message>
        <source>support_overhang_angle_tooltip</source>
        <translation>この角度より急なオーバーハングにサポートを付けます。</translation>
    </message>
    <message>
        <source>Support Interface</source>
        <translation>サポートインターフェース</translation>
    </message>
    <message>
        <source>support_interface_enable_tooltip</source>
        <translation>サポートとモデルの間に密なレイヤーをプリントします。</translation>
    </message>
    <message>
        <source>Horizontal Expansion (mm)</source>
        <translation>水平拡張 (mm)</translation>
    </message>
    <message>
        <source>support_horizontal_expansion_tooltip</source>
        <translation>サポートを各辺でこの距離だけ広げます。</translation>
    </message>
    <message>
        <source>Interface Layers Count</source>
        <translation>インターフェースのレイヤー数</translation>
    </message>
    <message>
        <source>support_interface_layers_count_tooltip</source>
        <translation>密なインターフェースレイヤーの数です。</translation>
    </message>
    <message>
        <source>Interface Pattern</source>
        <translation>インターフェースのパターン</translation>
    </message>
    <message>
        <source>support_interface_pattern_tooltip</source>
        <translation>インターフェースレイヤーのパターンです。</translation>
    </message>
    <message>
        <source>Concentric</source>
        <translation>同心円</translation>
    </message>
    <message>
        <source>Bed Adhesion</source>
        <translation>ベッド密着</translation>
    </message>
    <message>
        <source>Bed Adhesion Type</source>
        <translation>ベッド密着タイプ</translation>
    </message>
    <message>
        <source>bed_adhesion_tooltip</source>
        <translation>モデルがベッドに密着するよう、モデルの周囲または下にプリントするものです。</translation>
    </message>
    <message>
        <source>Skirt</source>
        <translation>スカート</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>ブリム</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>ラフト</translation>
    </message>
    <message>
        <source>Extra Margin (mm)</source>
        <translation>追加マージン (mm)</translation>
    </message>
    <message>
        <source>raft_margin_tooltip</source>
        <translation>ラフトをモデルからどれだけ広げるかを指定します。</translation>
    </message>
    <message>
        <source>Base Thickness (mm)</source>
        <translation>ベースの厚さ (mm)</translation>
    </message>
    <message>
        <source>raft_base_thickness_tooltip</source>
        <translation>ラフトのベースレイヤーの厚さです。</translation>
    </message>
    <message>
        <source>Line Spacing (mm)</source>
        <translation>ライン間隔 (mm)</translation>
    </message>
    <message>
        <source>raft_line_spacing_tooltip</source>
        <translation>ラフトのベースのライン同士の間隔です。</translation>
    </message>
    <message>
        <source>Base Line Width (mm)</source>
        <translation>ベースのライン幅 (mm)</translation>
    </message>
    <message>
        <source>raft_base_linewidth_tooltip</source>
        <translation>ラフトのベースのラインの幅です。</translation>
    </message>
    <message>
        <source>Enable Temperature Control</source>
        <translation>温度制御を有効にする</translation>
    </message>
    <message>
        <source>Temp_Control_tooltip</source>
        <translation>ラフトのプリント中にベッド温度を制御します。</translation>
    </message>
    <message>
        <source>Base Speed (mm/s)</source>
        <translation>ベースの速度 (mm/s)</translation>
    </message>
    <message>
        <source>raft_base_speed_tooltip</source>
        <translation>ラフトのベースレイヤーの速度です。</translation>
    </message>
    <message>
        <source>Airgap (mm)</source>
        <translation>エアギャップ (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_all_tooltip</source>
        <translation>ラフトとモデルの間の隙間です。</translation>
    </message>
    <message>
        <source>Interface Thickness (mm)</source>
        <translation>インターフェースの厚さ (mm)</translation>
    </message>
    <message>
        <source>raft_interface_thickness_tooltip</source>
        <translation>ラフトのインターフェースレイヤーの厚さです。</translation>
    </message>
    <message>
        <source>First Layer Airgap (mm)</source>
        <translation>1層目のエアギャップ (mm)</translation>
    </message>
    <message>
        <source>raft_airgap_tooltip</source>
        <translation>ラフトとモデルの1層目の間に追加する隙間です。モデルを取り外しやすくします。</translation>
    </message>
    <message>
        <source>Interface Line Width (mm)</source>
        <translation>インターフェースのライン幅 (mm)</translation>
    </message>
    <message>
        <source>raft_interface_linewidth_tooltip</source>
        <translation>ラフトのインターフェースレイヤーのラインの幅です。</translation>
    </message>
    <message>
        <source>Enable Incline</source>
        <translation>傾斜を有効にする</translation>
    </message>
    <message>
        <source>raft_incline_tooltip</source>
        <translation>ラフトの縁を傾斜させます。</translation>
    </message>
    <message>
        <source>Interface Speed (mm/s)</source>
        <translation>インターフェースの速度 (mm/s)</translation>
    </message>
    <message>
        <source>raft_interface_speed_tooltip</source>
        <translation>ラフトのインターフェースレイヤーの速度です。</translation>
    </message>
    <message>
        <source>Enable Outline Inset</source>
        <translation>輪郭インセットを有効にする</translation>
    </message>
    <message>
        <source>enable_raft_outline_inset_tooltip</source>
        <translation>ラフト上部のレイヤーの輪郭を内側に縮めます。</translation>
    </message>
    <message>
        <source>Surface Layers Amount</source>
        <translation>表面レイヤー数</translation>
    </message>
    <message>
        <source>raft_surface_layers_tooltip</source>
        <translation>ラフトの上部に重ねるレイヤーの数です。</translation>
    </message>
    <message>
        <source>Outline Inset Amount (0mm~1mm)</source>
        <translation>輪郭インセット量 (0mm~1mm)</translation>
    </message>
    <message>
        <source>offset_amount_tooltip</source>
        <translation>輪郭を内側に縮める距離です。</translation>
    </message>
    <message>
        <source>Surface Thickness (mm)</source>
        <translation>表面の厚さ (mm)</translation>
    </message>
    <message>
        <source>raft_surface_thickness_tooltip</source>
        <translation>ラフトの各表面レイヤーの厚さです。</translation>
    </message>
    <message>
        <source>Surface Line Width (mm)</source>
        <translation>表面のライン幅 (mm)</translation>
    </message>
    <message>
        <source>raft_surface_linewidth_tooltip</source>
        <translation>ラフトの表面レイヤーのラインの幅です。</translation>
    </message>
    <message>
        <source>Surface Speed (mm/s)</source>
        <translation>表面の速度 (mm/s)</translation>
    </message>
    <message>
        <source>raft_surface_speed_tooltip</source>
        <translation>ラフトの表面レイヤーの速度です。</translation>
    </message>
    <message>
        <source>Brim Line Count</source>
        <translation>ブリムのライン数</translation>
    </message>
    <message>
        <source>brim_line_amount_tooltip</source>
        <translation>モデルの1層目の周囲にプリントするブリムのライン数です。</translation>
    </message>
    <message>
        <source>Skirt Line Count</source>
        <translation>スカートのライン数</translation>
    </message>
    <message>
        <source>skirt_line_count_tooltip</source>
        <translation>モデルの周囲にプリントするスカートのライン数です。</translation>
    </message>
    <message>
        <source>Skirt Minimal Length (mm)</source>
        <translation>スカートの最小長さ (mm)</translation>
    </message>
    <message>
        <source>skirt_minimal_length_tooltip</source>
        <translation>スカートの長さが少なくともこの値になるまで、ラインを追加します。</translation>
    </message>
    <message>
        <source>Skirt Line Gap (mm)</source>
        <translation>スカートの間隔 (mm)</translation>
    </message>
    <message>
        <source>skirt_gap_tooltip</source>
        <translation>スカートとモデルの間の距離です。</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>SettingMsgC</source>
        <translation>このエアギャップは、材料の推奨値より大きくなっています。モデルがラフトに密着しないおそれがあります。</translation>
    </message>
    <message>
        <source>SettingMsgH</source>
        <translation>ラフトがないと、モデルがベッドにうまく密着しないおそれがあります。</translation>
    </message>
</context>
<context>
    <name>OptimizedDialog</name>
    <message>
        <source>A : Thin Region</source>
        <translation>A : 薄い領域</translation>
    </message>
    <message>
        <source>B : Area of Overhang Surface  </source>
        <translation>B : オーバーハング面の面積  </translation>
    </message>
    <message>
        <source>C : Amount of Support    </source>
        <translation>C : サポートの量    </translation>
    </message>
    <message>
        <source>Analyze</source>
        <translation>解析</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>順位</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>PrintOptimum</name>
    <message>
        <source>Optimized Print Direction Calculating..</source>
        <translation>最適なプリント方向を計算中..</translation>
    </message>
</context>
<context>
    <name>VolumeAnalysis</name>
    <message>
        <source>Calculating..</source>
        <translation>計算中..</translation>
    </message>
    <message>
        <source>Calculating Thickness..</source>
        <translation>厚さを計算中..</translation>
    </message>
</context>
<context>
    <name>VolumAnalysisDialogClass</name>
    <message>
        <source>Thickness</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Min Thickness</source>
        <translation>最小の厚さ</translation>
    </message>
    <message>
        <source>Degree</source>
        <translation>角度</translation>
    </message>
</context>
<context>
    <name>ShortcutInfoDialog</name>
    <message>
        <source>Mouse Control</source>
        <translation>マウス操作</translation>
    </message>
    <message>
        <source>Shortcut Key</source>
        <translation>ショートカットキー</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示モード</translation>
    </message>
    <message>
        <source>Key + Mouse Control</source>
        <translation>キー + マウス操作</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>Left double click</source>
        <translation>左ダブルクリック</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Shift + Right</source>
        <translation>Shift + 右ボタン</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Ctrl + Left</source>
        <translation>Ctrl + 左ボタン</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Supoort Edit</source>
        <translation>サポート編集</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Zooms camera</source>
        <translation>カメラをズーム</translation>
    </message>
    <message>
        <source>Zooms camera to fit the model</source>
        <translation>モデルに合わせてカメラをズーム</translation>
    </message>
    <message>
        <source>Rotates camera</source>
        <translation>カメラを回転</translation>
    </message>
    <message>
        <source>Translates camera</source>
        <translation>カメラを平行移動</translation>
    </message>
    <message>
        <source>Constructs support on edit plane</source>
        <translation>編集面にサポートを作成</translation>
    </message>
    <message>
        <source>Removes support on edit plane</source>
        <translation>編集面のサポートを削除</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Show mesh grid</source>
        <translation>メッシュグリッドを表示</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Remove the selected model</source>
        <translation>選択したモデルを削除</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Merge the selected models</source>
        <translation>選択したモデルを結合</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Splits the merged model</source>
        <translation>結合したモデルを分割</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>Moves support edit plane up</source>
        <translation>サポート編集面を上に移動</translation>
    </message>
    <message>
        <source>Moves support edit plane down</source>
        <translation>サポート編集面を下に移動</translation>
    </message>
    <message>
        <source>Moves layer slide bar up</source>
        <translation>レイヤースライダーを上に移動</translation>
    </message>
    <message>
        <source>Moves layer slide bar down</source>
        <translation>レイヤースライダーを下に移動</translation>
    </message>
</context>
<context>
    <name>printControl</name>
    <message>
        <source>PrintMsgA</source>
        <translation>プリントジョブを準備しています...</translation>
    </message>
    <message>
        <source>PrintMsgB</source>
        <translation>プリントジョブを準備できなかったか、プリンターに接続できませんでした。モデルとプリンターの接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>PrintMsgC</source>
        <translation>このジョブに必要なフィラメントが足りないカートリッジがあります。このままプリントしますか？</translation>
    </message>
    <message>
        <source>PrintMsgD</source>
        <translation>プリントジョブをプリンターに送信しています...</translation>
    </message>
    <message>
        <source>PrintMsgE</source>
        <translation>プリントジョブを送信できませんでした。プリンターの接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>PrintMsgF</source>
        <translation>プリントジョブをキャンセルしました。</translation>
    </message>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>プリンターがジョブの続きを受け取れるようになるのを待っています。ジョブを中止するには「キャンセル」を押してください。</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>プリンターはジョブ全体を受信し、まだ読み込んでいます。プリンターがジョブの最後まで読み込むのを待っています。「キャンセル」を押すと、プリンターがジョブの最後を読み込めない場合があります。</translation>
    </message>
    <message>
        <source>PrintMsg_cancelledWhileReading</source>
        <translation>プリンターがジョブをまだ読み込んでいる間に印刷ジョブがキャンセルされました。プリンターはジョブの最後を読み込んでいない可能性があります。</translation>
    </message>
    <message>
        <source>PrintMsg_printerResetAtEnd</source>
        <translation>プリントジョブを送信しましたが、プリンターが最後に接続を切断したため、ジョブの一部を受信していない可能性があります。ジョブをもう一度送信する前に、プリンターを確認してください。</translation>
    </message>
    <message>
        <source>PrintMsgG</source>
        <translation>プリントジョブをプリンターに送信しました。</translation>
    </message>
    <message>
        <source>PrintMsgH</source>
        <translation>USB プリンターが見つかりません。接続されていて電源が入っていることを確認してください。</translation>
    </message>
    <message>
        <source>PrintMsgI</source>
        <translation>プリントジョブが、プリンターの空きメモリより大きくなっています。</translation>
    </message>
    <message>
        <source>PrintMsg_fileUnreadable</source>
        <translation>プリントジョブの G-code ファイルを読み込めません。プリンターには何も送信されていません。</translation>
    </message>
    <message>
        <source>MainMsgI</source>
        <translation>このコンピューターはネットワークに接続されていません。</translation>
    </message>
    <message>
        <source>MainMsgL</source>
        <translation>プリンターはプリントできる状態ではありません。プリンターを確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_printerNoAnswer</source>
        <translation>プリンターが応答しません。電源が入っていてネットワークに接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>MainMsgX</source>
        <translation>プリンターは現在の状態ではジョブを受け付けられません。プリンターを確認してください。</translation>
    </message>
    <message>
        <source>MainMsg_bedLevelling_req</source>
        <translation>プリントする前にベッドのレベリングが必要です。プリンター本体でベッドのレベリングを行ってください。</translation>
    </message>
    <message>
        <source>MainMsg_nozzleCalib_req</source>
        <translation>プリントする前にノズルのキャリブレーションが必要です。プリンター本体でノズルのキャリブレーションを行ってください。</translation>
    </message>
</context>
<context>
    <name>printConfirm</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Please enter your password.</source>
        <translation>パスワードを入力してください。</translation>
    </message>
    <message>
        <source>PrintConfirmMsgA</source>
        <translation>プリントを開始しますか？</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_enterPassword</source>
        <translation>このプリンターではセキュリティプリントが有効になっています。プリンターのパスワードを入力してください。</translation>
    </message>
    <message>
        <source>PrintConfirmMsg_checkAgain</source>
        <translation>パスワードが正しくありません。確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>CustomProfileEditor</name>
    <message>
        <source>Edit Custom Profile</source>
        <translation>カスタムプロファイルの編集</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>プロファイルを保存できませんでした：</translation>
    </message>
</context>
<context>
    <name>NewCustomProfile</name>
    <message>
        <source>New Custom Profile</source>
        <translation>新規カスタムプロファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Exported Profile</source>
        <translation>エクスポートしたプロファイル</translation>
    </message>
    <message>
        <source>Select profile</source>
        <translation>プロファイルを選択</translation>
    </message>
    <message>
        <source>msgAlertSpecialChar</source>
        <translation>プロファイル名には &lt; &gt; | \ / " * ? [ ] : と改行は使用できません。また、ドットだけの名前にすることもできません。</translation>
    </message>
    <message>
        <source>msgAlertLongName</source>
        <translation>プロファイル名は30文字以内で入力してください。</translation>
    </message>
    <message>
        <source>msgAlertLongDesc</source>
        <translation>説明は300文字以内で入力してください。</translation>
    </message>
    <message>
        <source>msgAlertNameRequired</source>
        <translation>プロファイルの名前を入力してください。</translation>
    </message>
    <message>
        <source>msgAlertNameExists</source>
        <translation>この名前のプロファイルはすでに存在します。</translation>
    </message>
    <message>
        <source>msgErrorCannotFindProfile</source>
        <translation>元のプロファイルファイルが見つかりません。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveCustomProfile</source>
        <translation>プロファイルファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>msgErrrFailOpenList</source>
        <translation>カスタムプロファイル一覧を開けませんでした。</translation>
    </message>
    <message>
        <source>msgErrorFailOpenList</source>
        <translation>カスタムプロファイル一覧が破損しているため、変更しませんでした。</translation>
    </message>
    <message>
        <source>msgErrorFailSaveList</source>
        <translation>カスタムプロファイル一覧を保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>ColoredLayerDialog</name>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Cartridge</source>
        <translation>カートリッジ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Equal Distribution</source>
        <translation>均等に配分</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>End</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>ColoredLayer_resetMessage</source>
        <translation>これまでに設定したレイヤーごとの変更内容は置き換えられます。続行しますか？</translation>
    </message>
    <message>
        <source>msg_overlaped_value</source>
        <translation>このレイヤーは別の行ですでに使用されています。別のレイヤーを選択してください。</translation>
    </message>
    <message>
        <source>ColoredLayer_zeroLayerHeight</source>
        <translation>プロファイルのレイヤー高さが 0 です。レイヤーごとにカートリッジを切り替えたり一時停止したりするには、レイヤー高さを 0 より大きい値に設定してください。</translation>
    </message>
</context>
<context>
    <name>transferFile</name>
    <message>
        <source>Generating </source>
        <translation>生成中 </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sending..</source>
        <translation>送信中..</translation>
    </message>
    <message>
        <source>File sending...</source>
        <translation>ファイルを送信中...</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print</source>
        <translation>プリント</translation>
    </message>
    <message>
        <source>Status Monitor</source>
        <translation>状態モニター</translation>
    </message>
    <message>
        <source>Error Monitor</source>
        <translation>エラーモニター</translation>
    </message>
    <message>
        <source>Mode Setting</source>
        <translation>モード設定</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Convert to *.bin file</source>
        <translation>*.bin ファイルに変換</translation>
    </message>
    <message>
        <source>A conversion is already running.</source>
        <translation>変換はすでに実行中です。</translation>
    </message>
    <message>
        <source>%1 completed the conversion.</source>
        <translation>%1 による変換が完了しました。</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 の実行に失敗しました：%2</translation>
    </message>
    <message>
        <source>Select a g-code file to transform</source>
        <translation>変換する G-code ファイルを選択</translation>
    </message>
    <message>
        <source>G-code type(*.gcode)</source>
        <translation>G-code ファイル (*.gcode)</translation>
    </message>
    <message>
        <source>it could not be started.</source>
        <translation>起動できませんでした。</translation>
    </message>
    <message>
        <source>it did not finish in time.</source>
        <translation>時間内に終了しませんでした。</translation>
    </message>
    <message>
        <source>it did not exit normally.</source>
        <translation>正常に終了しませんでした。</translation>
    </message>
    <message>
        <source>it ended with exit code %1.</source>
        <translation>終了コード %1 で終了しました。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 を起動できませんでした。</translation>
    </message>
    <message>
        <source>No printer is chosen.</source>
        <translation>プリンターが選択されていません。</translation>
    </message>
    <message>
        <source>Select a bin file to send to Zefta</source>
        <translation>Zefta に送信する bin ファイルを選択</translation>
    </message>
    <message>
        <source>Binary File (*.bin)</source>
        <translation>バイナリファイル (*.bin)</translation>
    </message>
    <message>
        <source>Select a model file to open</source>
        <translation>開くモデルファイルを選択</translation>
    </message>
    <message>
        <source>Binary (*.bin)</source>
        <translation>バイナリ (*.bin)</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 を読み込めません。</translation>
    </message>
</context>
<context>
    <name>printjob</name>
    <message>
        <source>PrintMsg_waitingForPrinter</source>
        <translation>プリンターがジョブの続きを受け取るのを待っています。ジョブを中止するには Ctrl-C を押してください。</translation>
    </message>
    <message>
        <source>PrintMsg_printerStillReading</source>
        <translation>プリンターはジョブ全体を受信し、まだ読み込んでいます。プリンターがジョブの最後まで読み込むのを待っています。Ctrl-C を押すと、プリンターがジョブの最後を読み込めない場合があります。</translation>
    </message>
</context>
</TS>
