"""The game's languages, by their LanEnum names."""

# What each language is called in the names of its files. "tw" has none of its own: it reads those of "hant".
FILE_CODES = {
    "en": "en", "cn": "cn", "hant": "hant", "ja": "jp", "fr": "FR", "de": "DE", "ru": "RU", "ko": "ko", "es": "ES",
    "it": "IT", "pt": "PT", "vi": "VI", "ar": "AR", "idn": "IDN", "th": "TH", "tr": "TR", "hi": "HI", "ms": "MS",
    "pl": "PL",
}
