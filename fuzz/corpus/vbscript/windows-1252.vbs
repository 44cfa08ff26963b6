x = "café € –"
' “quoted”
