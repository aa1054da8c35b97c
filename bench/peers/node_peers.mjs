// The npm peers on the comparison's inputs, timed as check_rate is: prints
// the seconds of each pass over the texts in memory.
//   node node_peers.mjs API card|cpf|cnpj|cpfcnpj|cnpj-lettered INPUTS VERDICTS PASSES
// API is one of the names in APIS below (the peer's package, and its call).
// Resolves the packages from the folder MOX_PEERS_DIR names (see compare_validators).
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';

const [api, kind, inputsPath, verdictsPath, passesText] = process.argv.slice(2);
const passes = Number(passesText);
const require = createRequire(join(process.env.MOX_PEERS_DIR, 'package.json'));

// Each peer's public calls for a kind of input: its CPF check on CPFs, its
// CNPJ check on CNPJs, the two one after the other on the mixed list. The
// comparison runs every call listed and keeps, per peer, the fastest whose
// verdicts differ from ours only where the peer's rule is known to differ.
const APIS = {
  'fast-luhn': () => {
    const luhn = require('fast-luhn');
    return { card: luhn };
  },
  // cpf-cnpj-validator upper-cases and strips every other character first;
  // with strict set it takes a text only as digits (letters for a CNPJ) or
  // in the usual mask, and strips only the mask.
  'cpf-cnpj-validator': () => {
    const { cpf, cnpj } = require('cpf-cnpj-validator');
    return {
      cpf: (s) => cpf.isValid(s),
      cnpj: (s) => cnpj.isValid(s),
      cpfcnpj: (s) => cpf.isValid(s) || cnpj.isValid(s),
      'cnpj-lettered': (s) => cnpj.isValid(s),
    };
  },
  'cpf-cnpj-validator-strict': () => {
    const { cpf, cnpj } = require('cpf-cnpj-validator');
    return {
      cpf: (s) => cpf.isValid(s, true),
      cnpj: (s) => cnpj.isValid(s, true),
      cpfcnpj: (s) => cpf.isValid(s, true) || cnpj.isValid(s, true),
      'cnpj-lettered': (s) => cnpj.isValid(s, true),
    };
  },
  // brazilian-utils' CNPJ check knows letters only with {version: 2}, which
  // also drops the list of reserved numbers (all zeros and the like), so it
  // serves the lettered list alone.
  'brazilian-utils': () => {
    const { isValidCpf, isValidCnpj } = require('@brazilian-utils/brazilian-utils');
    return { cpf: isValidCpf, cnpj: isValidCnpj, cpfcnpj: (s) => isValidCpf(s) || isValidCnpj(s) };
  },
  'brazilian-utils-v2': () => {
    const { isValidCnpj } = require('@brazilian-utils/brazilian-utils');
    const v2 = { version: 2 };
    return { 'cnpj-lettered': (s) => isValidCnpj(s, v2) };
  },
};

const make = APIS[api];
const check = make ? make()[kind] : undefined;
if (!check) throw new Error(`no check of ${api} for ${kind}`);

// Each text a string of its own, as a caller's would be. Texts split from
// one file's string are slices of it, a slower kind of string for V8.
const file = readFileSync(inputsPath);
const inputs = [];
for (let start = 0; start < file.length; ) {
  let end = file.indexOf(10, start);
  if (end < 0) end = file.length;
  inputs.push(file.toString('latin1', start, end));
  start = end + 1;
}
const verdicts = new Array(inputs.length);
const times = [];
for (let pass = 0; pass < passes; ++pass) {
  const start = process.hrtime.bigint();
  for (let i = 0; i < inputs.length; ++i) verdicts[i] = check(inputs[i]);
  times.push(Number(process.hrtime.bigint() - start) / 1e9);
}
writeFileSync(verdictsPath, verdicts.map((v) => (v ? '1\n' : '0\n')).join(''));
console.log(times.map((t) => t.toFixed(9)).join('\n'));
